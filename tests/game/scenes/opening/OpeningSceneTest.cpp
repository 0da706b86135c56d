/*
 * Runs the opening scene in a simulated world: the cover fades from its picture, two scripts
 * follow one another, and the scene unlocks its story and goes home. The ways of ending it are
 * compared, by playing through, by skipping and by failing to load. Sounds, music, unlocks and
 * scene changes share one ordered log, so tests check both how often something happened and what
 * came first. Time has to be run past the uncovering, about one second, before a script can be
 * tapped through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/alert/view/AlertView.h"
#include "core/texture/TextureFactory.h"
#include "game/support/NarrativeWorld.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "scenes/opening/views/OpeningFieldView.h"
#include "scenes/opening/views/OpeningView.h"
#include "scenes/opening/views/SkipButtonView.h"
#include "scenes/story/events/StorySelectEvent.h"

namespace {

using models::data::TutorialData;
using scenes::opening::views::OpeningFieldView;
using scenes::opening::views::OpeningView;
using scenes::opening::views::SkipButtonView;
using scenes::story::events::StorySelectEvent;
using testing_support::NarrativeWorld;

// The last argument is the id recorded when the script completes. FIRST records "opening_000" and
// SECOND records "opening_001", which is also the id of FIRST's own row, so a recorded
// "opening_001" does not mean that FIRST was played.
const TutorialData FIRST = TutorialData::make("opening_001", "chara_101_00", "o", "complete", "opening_000");
const TutorialData SECOND = TutorialData::make("opening_101", "chara_102_01", "p", "complete", "opening_001");

// The opening's world, with the story unlocks recorded as "unlock <id>".
struct OpeningWorld : NarrativeWorld {
    explicit OpeningWorld(std::vector<TutorialData> scripts = {FIRST, SECOND}) {
        rows(std::move(scripts));
        // Unlocks go into the same list as the scene changes, which lets a test compare their
        // order. The listener holds this object's address, so the world must stay where it was
        // built.
        title.shell.context->bus().addListener(StorySelectEvent::UNLOCK, [this](const framework::Event& e) {
            sent.push_back("unlock " + static_cast<const StorySelectEvent&>(e).id());
        });
    }
    OpeningView& enter() { return NarrativeWorld::enter<OpeningView>("opening"); }
    float coverAlpha() const { return showing<OpeningFieldView>().cover()->alpha(); }
    bool recorded(const std::string& id) { return tutorial().checkComplete(id); }
};

TEST(OpeningScene, UncoversItsPictureThenRunsBothScriptsOneInsideTheOthersEndAndGoesHomeOnce) {
    struct Case {
        const char* name;
        std::vector<TutorialData> rows;
        bool seenBefore;
        std::vector<std::string> overlays;
    };
    // The scripts are found by their rows: where one is absent the scene goes straight on to the
    // next step, and with none at all it still records both ids, unlocks the story and goes home.
    const std::vector<Case> cases = {
        {"a first run", {FIRST, SECOND}, false, {"opening_001", "opening_101"}},
        {"a replay starts both although they are complete",
         {FIRST, SECOND},
         true,
         {"opening_001", "opening_101"}},
        {"no first script", {SECOND}, false, {"opening_101"}},
        {"no script at all", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpeningWorld world(c.rows);
        // Marks both ids as complete before entry; the scripts must run again all the same.
        if (c.seenBefore) {
            world.tutorial().complete("opening_000");
            world.tutorial().complete("opening_001");
        }
        world.enter();
        EXPECT_EQ(world.sent, (std::vector<std::string>{"scene opening", "bgm bgm008"}));
        EXPECT_NEAR(world.coverAlpha(), 1, 0.05);
        world.run(0.5);
        EXPECT_NEAR(world.coverAlpha(), 0.5, 0.05);
        EXPECT_EQ(world.scriptShown(), "");
        // The cover fades evenly over a second, from 1 through 0.5 at the half; at 1.05 seconds it
        // must be exactly 0 and the first script may show.
        world.run(0.55);
        EXPECT_EQ(world.coverAlpha(), 0);
        std::vector<std::string> overlays;
        // Three passes are one more than the longest expected list, so a script that started again
        // would show up as an extra entry instead of looping forever.
        for (int script = 0; script < 3 && !world.scriptShown().empty(); ++script) {
            overlays.push_back(world.scriptShown());
            world.tapThroughScript(2);
        }
        EXPECT_EQ(overlays, c.overlays);
        EXPECT_TRUE(world.recorded("opening_000"));
        EXPECT_TRUE(world.recorded("opening_001"));
        world.run(1);
        EXPECT_EQ(world.count("unlock opening"), 1u);
        EXPECT_EQ(world.count("scene home"), 1u);
        EXPECT_EQ(world.sent.back(), "scene home") << "the story is unlocked before the scene changes";
    }
}

// A skip records "opening_001" but not "opening_000", which only the end of the first script
// brings. Sound, unlock and scene change each come once although the button is tapped twice.
TEST(OpeningScene, TheSkipEndsTheSceneOnceFromWhereverItIs) {
    struct Case {
        const char* name;
        double after;  // seconds after the opening is shown
        bool firstScriptOpen;
    };
    for (const auto& c :
         {Case{"during the uncovering", 0.5, false}, Case{"during the first script", 1.5, true}}) {
        SCOPED_TRACE(c.name);
        OpeningWorld world;
        world.enter();
        world.run(c.after);
        EXPECT_EQ(world.scriptShown(), c.firstScriptOpen ? "opening_001" : "");
        // Taken just before the tap: around a half in the first case and 0 in the second. The fade
        // must hold this very value afterwards.
        const float alpha = world.coverAlpha();
        world.tapSkip();
        world.tapSkip();
        world.run(0.1);  // the change to home has not darkened the screen yet
        EXPECT_EQ(world.scriptShown(), "") << "the open overlay goes and the second script never runs";
        EXPECT_EQ(world.coverAlpha(), alpha) << "the uncovering stops where it was";
        EXPECT_TRUE(world.recorded("opening_001"));
        EXPECT_FALSE(world.recorded("opening_000"));
        EXPECT_EQ(world.count("se se03_action"), 1u);
        EXPECT_EQ(world.count("unlock opening"), 1u);
        EXPECT_EQ(world.count("scene home"), 1u);
        EXPECT_FALSE(world.showing<SkipButtonView>().button()->visible());
    }
}

// The button is still visible while the change to home is under way, so the scene itself has to
// ignore the tap: no sound and no second change.
TEST(OpeningScene, TheSkipButtonDoesNothingOnceTheScriptsHaveEndedTheScene) {
    OpeningWorld world;
    world.enter();
    world.run(1.1);
    world.tapThroughScript(2);
    world.tapThroughScript(2);
    ASSERT_EQ(world.count("scene home"), 1u);
    EXPECT_TRUE(world.showing<SkipButtonView>().button()->visible());
    world.tapSkip();
    world.run(0.5);
    EXPECT_EQ(world.count("se se03_action"), 0u);
    EXPECT_EQ(world.count("scene home"), 1u);
}

TEST(OpeningScene, LoadsItsAtlasesWithTheSkipButtonHiddenAndFreesThemWhenItEnds) {
    // The figures' atlases follow the order in which the rows first name them, 102 and then 103.
    // The second use of 102 adds nothing, and 101 comes last although no row here names it.
    OpeningWorld world({TutorialData::make("opening_001", "chara_102_00", "o", "next", "opening_002"),
                        TutorialData::make("opening_002", "chara_103_00", "o", "complete", "opening_000"),
                        TutorialData::make("opening_101", "chara_102_01", "p", "complete", "opening_001")});
    Logger::clearLogs();
    world.enter();
    EXPECT_EQ(NarrativeWorld::atlasesLoaded(),
              (std::vector<std::string>{"opening", "story", "background_event", "figure102", "figure103",
                                        "figure101"}));
    auto* skip = world.shown<SkipButtonView>();
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->parent(), world.title.shell.root.get())
        << "above everything, overlays and cover included";
    EXPECT_TRUE(skip->visible());

    // Leaving for another scene must take the skip button off and free every atlas the scene
    // loaded.
    world.dispatch(
        core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::START, "prologue"));
    world.run(0.5);
    EXPECT_EQ(world.shown<SkipButtonView>(), nullptr);
    for (const char* id : {"opening", "story", "background_event", "figure102", "figure103", "figure101"})
        EXPECT_FALSE(core::texture::TextureFactory::getInstance(id).isLoaded()) << id;
}

TEST(OpeningScene, AnAtlasThatCannotBeLoadedLeavesTheAlertAndNoWayOn) {
    OpeningWorld world;
    // Set before the scene change, because the atlases load on the way in. The change is
    // dispatched directly, since enter() hands back the opening's view and that view never appears
    // here.
    world.title.shell.assets.loader.failNext("story.atf", 4);
    world.dispatch(
        core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::START, "opening"));
    world.run(1);
    EXPECT_NE(world.shown<common::alert::view::AlertView>(), nullptr);
    EXPECT_EQ(world.shown<OpeningView>(), nullptr);
    // The skip button is already on the stage while the atlases load, but hidden, so it offers no
    // way past the failure.
    ASSERT_NE(world.shown<SkipButtonView>(), nullptr);
    EXPECT_FALSE(world.showing<SkipButtonView>().visible());
}

}  // namespace
