#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/texture/TextureFactory.h"
#include "events/GameLoopEvent.h"
#include "game/support/PlayedGame.h"
#include "models/StoryDataModel.h"
#include "models/TutorialDataModel.h"
#include "scenes/evolution/events/EvolutionStoryEvent.h"
#include "scenes/evolution/events/EvolutionTalkEvent.h"
#include "scenes/evolution/views/EvolutionFieldView.h"
#include "scenes/evolution/views/EvolutionTalkView.h"
#include "scenes/evolution/views/EvolutionView.h"

namespace {

using common::tutorial::events::TutorialEvent;
using core::scene::events::SceneChangeEvent;
using models::data::StoryData;
using models::data::TutorialData;
using scenes::evolution::events::EvolutionTalkEvent;
using scenes::evolution::views::EvolutionFieldView;
using scenes::evolution::views::EvolutionTalkView;
using scenes::evolution::views::EvolutionView;
using testing_support::PlayedGame;

// Story rows of a document of our own: the shipped one names no evolution, as nothing in the game
// starts the scene. The last rows reach talk lines that the shipped talks do not have.
std::vector<StoryData> fixtureStories() {
    return {
        {"evolve1", "E1", 0, "cage01", "area01", "cage01_101", "cage01_201"},
        {"evolve2", "E2", 0, "cage02", "area02", "cage02_101", "cage02_201"},
        {"lostTalks", "L", 0, "cage01", "area01", "cage01_901", "cage01_902"},
        {"brokenNext", "B", 0, "cage01", "area01", "cage01_801", "cage01_902"},
        {"wrongEnd", "W", 0, "cage01", "area01", "cage01_811", "cage01_902"},
        {"grownCage", "G", 0, "cage03", "area01", "cage01_101", "cage01_201"},
    };
}
std::vector<TutorialData> fixtureLines() {
    return {TutorialData::make("cage01_801", "mint01", "x", "next", "cage01_899"),
            TutorialData::make("cage01_811", "cage01", "y", "complete", "cage01_999")};
}

// The played game, past the title, with the fixture's stories: it notes talk openings, script
// completions and scene requests in order, and counts the game's ticks.
struct EvolutionGame : PlayedGame {
    EvolutionGame() {
        playToFirstScene();
        get<models::StoryDataModel>().setDataList(fixtureStories());
        get<models::TutorialDataModel>().setDataList(fixtureLines());
        context().bus().addListener(events::GameLoopEvent::UPDATE,
                                    [this](const framework::Event&) { ++ticks; });
        record(EvolutionTalkEvent::START, [this](const framework::Event&) { return std::to_string(ticks); });
        record(TutorialEvent::COMPLETE,
               [](const framework::Event& e) { return static_cast<const TutorialEvent&>(e).id(); });
        record(SceneChangeEvent::START,
               [](const framework::Event& e) { return static_cast<const SceneChangeEvent&>(e).name(); });
    }

    // Selects the story and changes to the scene as its caller would, until the scene is shown.
    void enter(const std::string& story) {
        sent.clear();
        Logger::clearLogs();
        dispatch(scenes::evolution::events::EvolutionStoryEvent(
            scenes::evolution::events::EvolutionStoryEvent::SELECT, story));
        dispatch(SceneChangeEvent(SceneChangeEvent::START, "evolution"));
        ASSERT_TRUE(framesUntil([this] { return scene() == "evolution"; }, 600));
        shownAt = ticks;
    }
    template <class View>
    View* find() const {
        View* found = nullptr;
        std::function<void(platform::DisplayObject&)> visit = [&](platform::DisplayObject& object) {
            if (!found) found = dynamic_cast<View*>(&object);
            if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object))
                for (const auto& child : container->children()) visit(*child);
        };
        visit(*Main::instance()->view());
        return found;
    }
    EvolutionTalkView* talk() const { return find<EvolutionTalkView>(); }
    EvolutionFieldView& field() const { return *find<EvolutionFieldView>(); }
    // Touches the talk window's text.
    void tapTalk() {
        application->injectTouch(platform::TouchPhase::Began, {320, 700});
        application->injectTouch(platform::TouchPhase::Ended, {320, 700});
    }
    // Taps the open talk, a tap every six frames, until `id` is reported complete.
    bool talkUntilDone(const std::string& id) {
        for (int i = 0; i < 600 && !noted("done " + id); ++i) {
            if (i % 6 == 0) tapTalk();
            frames(1);
        }
        return noted("done " + id);
    }
    bool noted(const std::string& what) const {
        const std::string line = what.rfind("done ", 0) == 0
                                     ? "common.tutorial.events.TutorialEvent.complete " + what.substr(5)
                                     : what;
        return std::find(sent.begin(), sent.end(), line) != sent.end();
    }
    int talkStarts() const {
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [](const std::string& s) {
            return s.rfind(EvolutionTalkEvent::START.str(), 0) == 0;
        }));
    }
    bool leftForHome() const { return noted("core.scene.events.SceneChangeEvent.start home"); }
    bool complete(const std::string& id) {
        return get<common::tutorial::models::TutorialModel>().checkComplete(id);
    }
    // Whether the image shows the region of the atlas.
    static bool shows(const platform::SliceImage& image, const std::string& atlas,
                      const std::string& region) {
        return image.region() == core::texture::TextureFactory::getInstance(atlas).getRegion(region);
    }

    int ticks = 0;
    int shownAt = 0;
};

TEST(EvolutionScene, Cage01ShakesTalksSparklesIntoCage02TalksAgainAndGoesHome) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    EvolutionGame game;
    game.enter("evolve1");
    ASSERT_NE(game.find<EvolutionView>(), nullptr);
    EXPECT_FALSE(game.find<EvolutionView>()->skipButton()->visible());
    auto& field = game.field();
    EXPECT_TRUE(EvolutionGame::shows(*field.cage(), "chara", "cage01"));

    // The cover lifts over a second, then the cage shakes twice, up to 5 px off its place.
    game.frames(60);
    EXPECT_FLOAT_EQ(field.cover()->alpha(), 0);
    float farthest = 0;
    for (int i = 0; i < 120; ++i) {
        game.frames(1);
        farthest = std::max(farthest, std::abs(field.cage()->x() - 320));
    }
    EXPECT_GT(farthest, 0);
    EXPECT_LE(farthest, 5);
    game.screenshot("evolution-shake.png");
    const float shakenTo = field.cage()->x();
    ASSERT_TRUE(game.framesUntil([&] { return game.talk() != nullptr; }, 60));
    EXPECT_EQ(field.cage()->x(), shakenTo);  // it stays where the last shake left it
    // The first talk opens on the field's 210th tick, with the cage in its first form (the field takes its
    // first step in the tick in which the scene is shown).
    EXPECT_TRUE(game.noted(EvolutionTalkEvent::START.str() + " " + std::to_string(game.shownAt + 209)))
        << game.shownAt << " " << ::testing::PrintToString(game.sent);
    auto* talk = game.talk();
    EXPECT_TRUE(EvolutionGame::shows(*talk->cage(), "figure", "cage01"));

    // The heroine speaks first; the line types a character per tick, its line break counting as one.
    const std::string first = "あれ？　ケージが\nガタガタふるえてる……！";
    game.frames(9);
    EXPECT_EQ(talk->message()->revealedText(), "あれ？　ケージが\n");
    EXPECT_EQ(talk->heroine()->tint(), 0xFFFFFFu);
    EXPECT_EQ(talk->fairy()->tint(), 0x999999u);
    game.tapTalk();
    game.frames(1);
    EXPECT_EQ(talk->message()->revealedText(), first);
    game.frames(20);
    EXPECT_FLOAT_EQ(talk->heroine()->x(), 480);
    EXPECT_FLOAT_EQ(talk->heroine()->scaleX(), EvolutionTalkView::SCALE_SPEAKER);
    game.screenshot("evolution-first-talk.png");
    game.tapTalk();
    game.frames(20);
    // The fairy takes the heroine's place.
    EXPECT_EQ(talk->message()->revealedText().rfind("ちょっと", 0), 0u);
    EXPECT_FLOAT_EQ(talk->fairy()->x(), 480);
    EXPECT_FLOAT_EQ(talk->heroine()->x(), 1040);

    ASSERT_TRUE(game.talkUntilDone("cage01_000"));
    game.frames(1);
    EXPECT_EQ(game.talk(), nullptr);
    // The sparkle: the cover whitens over a second, the cage changes at full white.
    EXPECT_EQ(field.cover()->color(), 0xFFFFFFu);
    game.frames(60);
    EXPECT_FLOAT_EQ(field.cover()->alpha(), 1);
    EXPECT_TRUE(EvolutionGame::shows(*field.cage(), "chara", "cage02"));
    game.frames(13);
    EXPECT_FLOAT_EQ(field.cover()->alpha(), 1) << "white for 15 ticks";
    game.frames(1);
    EXPECT_LT(field.cover()->alpha(), 1);
    game.frames(26);
    game.screenshot("evolution-sparkle.png");
    ASSERT_TRUE(game.framesUntil([&] { return game.talk() != nullptr; }, 60));
    EXPECT_TRUE(EvolutionGame::shows(*game.talk()->cage(), "figure", "cage02"));
    game.frames(30);
    game.screenshot("evolution-second-talk.png");

    ASSERT_TRUE(game.talkUntilDone("cage01_001"));
    EXPECT_TRUE(game.leftForHome());
    game.frames(30);
    for (const char* id : {"cage01_000", "cage01_001"}) EXPECT_TRUE(game.complete(id)) << id;
    EXPECT_EQ(game.talkStarts(), 2);
}

TEST(EvolutionScene, Cage02BecomesCage03AndTheSceneStillPlaysBothTalksWhenRunAgain) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    EvolutionGame game;
    for (int run = 0; run < 2; ++run) {
        game.enter("evolve2");
        ASSERT_TRUE(game.framesUntil([&] { return game.talk() != nullptr; }, 300)) << run;
        EXPECT_TRUE(EvolutionGame::shows(*game.talk()->cage(), "figure", "cage02"));
        ASSERT_TRUE(game.talkUntilDone("cage02_000")) << run;
        ASSERT_TRUE(game.framesUntil([&] { return game.talk() != nullptr; }, 300)) << run;
        EXPECT_TRUE(EvolutionGame::shows(*game.field().cage(), "chara", "cage03"));
        EXPECT_TRUE(EvolutionGame::shows(*game.talk()->cage(), "figure", "cage03"));
        // The cage speaks: it comes in to x 160, the others stay where they were.
        game.tapTalk();
        game.frames(1);
        game.tapTalk();
        game.frames(20);
        EXPECT_FLOAT_EQ(game.talk()->heroine()->x(), 480);
        ASSERT_TRUE(game.talkUntilDone("cage02_001")) << run;
        game.frames(30);
        EXPECT_EQ(game.talkStarts(), 2) << run;
    }
}

TEST(EvolutionScene, MissingRowsEndTheirStepAndNoStoryOrUnknownCageGoesHomeAtOnce) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    EvolutionGame game;
    // Each story, entered, must leave for home; `talks` windows open on the way.
    const struct {
        const char* story;
        int talks;
        bool playsThrough;  // reaches both ending ids
    } cases[] = {
        {"lostTalks", 0, true},   // neither talk has a first line: each ends as if it had been played
        {"brokenNext", 1, true},  // the first talk's next line is missing: the talk ends there
        {"grownCage", 0, false},  // a cage that does not evolve
        {"nothing", 0, false},    // a code without a row selects no story
    };
    for (const auto& c : cases) {
        game.enter(c.story);
        for (int i = 0; i < 900 && !game.leftForHome(); ++i) {
            if (i % 6 == 0) game.tapTalk();
            game.frames(1);
        }
        EXPECT_TRUE(game.leftForHome()) << c.story;
        EXPECT_EQ(game.talkStarts(), c.talks) << c.story;
        EXPECT_EQ(game.noted("done cage01_000") && game.noted("done cage01_001"), c.playsThrough) << c.story;
        const auto& logs = Logger::logs();
        EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& l) {
            return l.find("ERROR") != std::string::npos;
        })) << c.story;
        game.frames(30);
    }
}

TEST(EvolutionScene, ATalkEndingOnAnotherIdHoldsTheScene) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    EvolutionGame game;
    game.enter("wrongEnd");
    ASSERT_TRUE(game.framesUntil([&] { return game.talk() != nullptr; }, 300));
    for (int i = 0; i < 10; ++i) {
        game.tapTalk();
        game.frames(6);
    }
    EXPECT_NE(game.talk(), nullptr);
    EXPECT_FALSE(game.noted("done cage01_999"));
    EXPECT_FALSE(game.leftForHome());
}

}  // namespace
