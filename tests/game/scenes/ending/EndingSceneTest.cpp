/*
 * Plays the ending on simulated time and compares everything it sent, in order, with a full
 * expected list. Two logs are in use: `sent` takes short lines such as "bgm bgm008" and the
 * unlocks, `title.sent` the header, footer and indicator events recorded by name. Whether
 * "epilogue_001" is complete on entry decides if the skip button shows, so that record has to be
 * set before the scene is entered. Played through or skipped, the scene ends with the same three
 * lines: "done ending_000", the unlock and the change to the epilogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/footer/events/FooterEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "game/support/NarrativeWorld.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "scenes/ending/views/EndingFieldView.h"
#include "scenes/ending/views/EndingView.h"
#include "scenes/ending/views/SkipButtonView.h"
#include "scenes/epilogue/views/EpilogueView.h"
#include "scenes/story/events/StorySelectEvent.h"

namespace {

using models::data::TutorialData;
using scenes::ending::views::EndingFieldView;
using scenes::ending::views::EndingView;
using scenes::ending::views::SkipButtonView;
using testing_support::NarrativeWorld;

// The row completes under "ending_000", not under its own id, so the log reads "done ending_000"
// while scriptShown() gives "ending_001".
const TutorialData SCRIPT = TutorialData::make("ending_001", "chara_106_00", "e", "complete", "ending_000");

// The ending's world, with the story unlocks recorded as "unlock <id>".
struct EndingWorld : NarrativeWorld {
    explicit EndingWorld(std::vector<TutorialData> scripts) {
        rows(std::move(scripts));
        rows({TutorialData::make("epilogue_001", "", "fin", "complete", "epilogue_001")});
        using scenes::story::events::StorySelectEvent;
        // The listener keeps `this`, so the world has to stay at the address it was built at; the
        // tests hold it as a local.
        title.shell.context->bus().addListener(StorySelectEvent::UNLOCK, [this](const framework::Event& e) {
            sent.push_back("unlock " + static_cast<const StorySelectEvent&>(e).id());
        });
    }
    EndingView& enter() { return NarrativeWorld::enter<EndingView>("ending"); }
    float coverAlpha() const { return showing<EndingFieldView>().cover()->alpha(); }
};

TEST(EndingScene, AFirstVisitTakesTheBarsOffPlaysItsScriptWithoutSkipAndLeadsToTheEpilogue) {
    struct Case {
        const char* name;
        std::vector<TutorialData> rows;
        std::vector<std::string> overlays;
        std::vector<std::string> atlases;
    };
    // Of the atlases only figure106 depends on the row, whose speaker is chara_106_00; figure101
    // is loaded either way.
    const std::vector<Case> cases = {
        {"with its script",
         {SCRIPT},
         {"ending_001"},
         {"ending", "chara", "story", "background_event", "figure106", "figure101"}},
        {"without its script", {}, {}, {"ending", "chara", "story", "background_event", "figure101"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EndingWorld world(c.rows);
        world.title.record(common::header::events::HeaderEvent::HIDE);
        world.title.record(common::footer::events::FooterEvent::HIDE);
        world.title.record(common::indicator::events::IndicatorEvent::COMPLETE);
        Logger::clearLogs();
        world.enter();
        EXPECT_EQ(NarrativeWorld::atlasesLoaded(), c.atlases);
        // Three entries must exist before the iterators step back from end(), or the range below
        // would begin before the log does.
        ASSERT_GE(world.title.sent.size(), 3u);
        const std::vector<std::string> rootSteps(world.title.sent.end() - 3, world.title.sent.end());
        EXPECT_EQ(rootSteps, (std::vector<std::string>{"common.header.events.HeaderEvent.hide",
                                                       "common.footer.events.FooterEvent.hide",
                                                       "common.indicator.events.IndicatorEvent.complete"}));
        EXPECT_EQ(world.sent, (std::vector<std::string>{"scene ending", "bgm bgm008"}));
        EXPECT_FALSE(world.showing<SkipButtonView>().visible());
        // The button is hidden, so this tap must do nothing: a skip that worked would add "se
        // se03_action" to the list compared at the end.
        world.tapSkip();
        world.run(1.05);
        EXPECT_EQ(world.coverAlpha(), 0);
        std::vector<std::string> overlays;
        if (!world.scriptShown().empty()) overlays.push_back(world.scriptShown());
        world.tapThroughScript(2);
        EXPECT_EQ(overlays, c.overlays);
        world.run(1);
        EXPECT_EQ(world.sent, (std::vector<std::string>{"scene ending", "bgm bgm008", "done ending_000",
                                                        "unlock ending", "scene epilogue"}));
        EXPECT_NE(world.shown<scenes::epilogue::views::EpilogueView>(), nullptr);
    }
}

TEST(EndingScene, AfterTheEpilogueHasBeenSeenTheSkipDuringTheUncoveringEndsTheSceneOnce) {
    EndingWorld world({SCRIPT});
    world.tutorial().complete("epilogue_001");
    world.enter();
    ASSERT_TRUE(world.showing<SkipButtonView>().visible());
    world.run(0.5);
    const float alpha = world.coverAlpha();
    world.tapSkip();
    world.tapSkip();
    // No time passes between the reading and this check, so it shows that the taps themselves do
    // not move the half-lifted cover.
    EXPECT_EQ(world.coverAlpha(), alpha);
    world.run(1);
    EXPECT_EQ(world.scriptShown(), "") << "the script never starts";
    // One sound and one ending for two taps: the second tap is ignored.
    EXPECT_EQ(world.sent, (std::vector<std::string>{"scene ending", "bgm bgm008", "se se03_action",
                                                    "done ending_000", "unlock ending", "scene epilogue"}));
}

}  // namespace
