/*
 * Plays story episodes in the running game and checks their timing, their event order and what a
 * clear grants. With a full experience bar the end of an episode raises the level, registers the
 * boss and leads to the result; without one it goes home and grants nothing. Some tests play the
 * run-in, scripts and fight in full, others send the closing event themselves to reach the grants
 * at once. The rest cover the skip button, the list of cleared stories and rows missing from the
 * master data. Expected lines are those StoryGame notes from enter() onwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Logger.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/ExpEvent.h"
#include "events/GameDataEvent.h"
#include "events/GameLoopEvent.h"
#include "game/scenes/story/StoryGame.h"
#include "game/support/PlayedGame.h"
#include "models/MonsterDataModel.h"
#include "models/StoryDataModel.h"
#include "models/UserModel.h"
#include "models/data/TutorialData.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "popup/book/models/BookModel.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/story/events/StoryClosingEvent.h"
#include "scenes/story/events/StoryOpeningEvent.h"
#include "scenes/story/events/StoryResultEvent.h"
#include "scenes/story/events/StorySelectEvent.h"
#include "scenes/story/models/StoryModel.h"
#include "scenes/story/views/SkipButtonView.h"

namespace {

using common::tutorial::events::TutorialEvent;
using core::scene::events::SceneChangeEvent;
using scenes::story::events::StoryClosingEvent;
using scenes::story::events::StoryOpeningEvent;
using scenes::story::events::StorySelectEvent;
using testing_support::CLOSING_COMPLETE;
using testing_support::CLOSING_START;
using testing_support::OPENING_COMPLETE;
using testing_support::OPENING_START;
using testing_support::PlayedGame;
using testing_support::StoryGame;

TEST(StoryScene, AFirstClearPlaysTheWholeEpisodeGrantsTheLevelOnceAndEndsOnTheResult) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    StoryGame game;
    // The full bar is what makes this end count as a clear; it has to be filled before the episode
    // ends.
    game.fillExpBar();
    game.enter("story1");
    EXPECT_FALSE(game.skipButton().visible());  // never cleared before
    game.frames(90);
    // Run-in and pan add up to 280 + 190 = 470 ticks, so 600 frames leave room to spare.
    game.screenshot("story-run-in.png");
    // Run-in (60 + 160 + 60 ticks) and camera pan (60 + 100 + 30) before the opening script.
    ASSERT_TRUE(game.framesUntil([&] { return game.noted(OPENING_START); }, 600));
    game.frames(40);
    game.screenshot("story-script-line.png");
    ASSERT_TRUE(game.tapThrough([&] { return game.noted(OPENING_COMPLETE); }));
    // The fight takes 140 ticks, the boss's defeat 30 and a pause 10 before the closing script.
    game.frames(150);
    game.screenshot("story-defeat.png");
    // About 30 of the 180 ticks are left at this point.
    ASSERT_TRUE(game.framesUntil([&] { return game.noted(CLOSING_START); }, 100));
    // 140 + 30 + 10 = 180, measured in game ticks and so independent of how many frames the taps
    // took.
    EXPECT_EQ(game.tickOf(CLOSING_START) - game.tickOf(OPENING_COMPLETE), 180);
    // Four strikes 40 ticks apart, the boss's fall 5 ticks after the last.
    std::vector<int> fight;
    for (const auto& [name, tick] : game.sounds) {
        // Sounds are dated from the end of the opening script, the moment the fight starts.
        // Effects with other names, such as those of taps, are left out.
        if (name == "se04_slash" || name == "se06_death_boss")
            fight.push_back(tick - game.tickOf(OPENING_COMPLETE));
    }
    EXPECT_EQ(fight, (std::vector<int>{15, 55, 95, 135, 140}));
    ASSERT_TRUE(game.tapThrough([&] { return game.noted(CLOSING_COMPLETE); }));
    game.frames(40);  // the result comes 500 ms after the end
    std::vector<std::string> episode;
    for (const auto& line : game.sent) {
        // Keeps the story's own steps and its grants; scene changes and script events are noted
        // too but have other prefixes.
        for (const char* prefix :
             {"scenes.story", "scenes.home", "scenes.cage", "popup.book", "events.GameDataEvent"}) {
            if (line.rfind(prefix, 0) == 0) episode.push_back(line);
        }
    }
    // The order matters: the grants come after the closing step, the save comes after the grants
    // so that it holds them, and the result is shown last.
    EXPECT_EQ(episode, (std::vector<std::string>{
                           OPENING_START,
                           OPENING_COMPLETE,
                           "events.GameDataEvent.save",  // the opening script's flag, with the game
                           CLOSING_START,
                           CLOSING_COMPLETE,
                           "popup.book.events.BookRegisterEvent.enemy b01",
                           "scenes.home.events.HomeEvent.resetEnemy",
                           "scenes.cage.events.CageMonsterEvent.register b01",
                           "events.GameDataEvent.save",
                           "scenes.story.events.StoryResultEvent.show",
                       }));
    EXPECT_EQ(game.get<models::UserModel>().exp().level(), 2);
    EXPECT_TRUE(game.get<models::StoryDataModel>().getDataById("story1")->unlock);
    game.screenshot("story-result.png");

    // A second end of the same visit (a late skip) grants nothing more.
    game.sent.clear();
    // The closing event is handled within dispatch(), so `sent` can be compared without running a
    // frame.
    game.dispatch(StoryClosingEvent(StoryClosingEvent::COMPLETE));
    EXPECT_EQ(game.sent, std::vector<std::string>{CLOSING_COMPLETE});
    EXPECT_EQ(game.get<models::UserModel>().exp().level(), 2);
}

// The grants of a first clear at several levels, the episode ended at once as a skip ends it (so no
// script has run to mark anything itself).
TEST(StoryScene, AFirstClearMarksTheStoryClearedCountsTheCaptureAndReadiesTheNextNarrative) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    struct Case {
        const char* name;
        int levelUps;
        bool catchable;
        std::vector<std::string> readied;
    };
    // The game starts at level 1 and the clear adds one, so 9 level-ups reach 1 + 9 + 1 = 11, 10
    // reach 12 and 16 reach 18. `readied` is the complete list in the order sent, which is why a
    // case that readies nothing more still names stage01_101.
    const std::vector<Case> cases = {
        {"a first clear", 0, true, {"stage01_101"}},
        {"the clear that reaches the eleventh row readies the interlude",
         9,
         true,
         {"stage01_101", "interlude_001"}},
        {"the clear that reaches the twelfth readies nothing more", 10, true, {"stage01_101"}},
        {"the clear of the last row readies the ending", 16, true, {"stage01_101", "ending_001"}},
        {"a boss that cannot be caught stays out of the cage", 0, false, {"stage01_101"}},
    };
    using common::achievement::models::AchievementModel;
    const std::string capture = AchievementModel::categoryKey(AchievementModel::Category::Capture);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoryGame game;
        game.get<common::tutorial::models::TutorialModel>().complete("expedition001");
        // The bar is filled anew for each level, and once more after the loop for the clear
        // itself.
        for (int i = 0; i < c.levelUps; ++i) {
            game.fillExpBar();
            game.get<models::UserModel>().addLevel();
        }
        // Changes the game's own row for the boss, before the episode that reads it. A value of 0
        // marks a boss that cannot be caught.
        if (!c.catchable) game.get<models::MonsterDataModel>().getDataById("b01")->capture = 0;
        // Taken after the level-ups and before the clear, so the difference below is the clear's
        // alone.
        const auto captures = game.get<AchievementModel>().getCurrentValue(capture);
        game.fillExpBar();
        game.enter("story1");
        game.frames(5);
        game.dispatch(StoryClosingEvent(StoryClosingEvent::COMPLETE));
        EXPECT_TRUE(game.get<scenes::story::models::StoryModel>().checkComplete("boss01_001"))
            << "cleared: its skip button shows on a replay";
        // One capture is counted even for the boss that cannot be caught; only its place in the
        // cage depends on `catchable`.
        EXPECT_EQ(game.get<AchievementModel>().getCurrentValue(capture), captures + 1);
        EXPECT_EQ(game.noted("scenes.cage.events.CageMonsterEvent.register b01"), c.catchable);
        std::vector<std::string> readied;
        // The blank at the end belongs to the prefix, so substr() leaves just the script's id.
        const std::string ready = "common.tutorial.events.TutorialEvent.ready ";
        for (const auto& line : game.sent) {
            if (line.rfind(ready, 0) == 0) readied.push_back(line.substr(ready.size()));
        }
        EXPECT_EQ(readied, c.readied);
    }
}

TEST(StoryScene, TheClearedStoriesAreListedInTableOrderAndEntryLooksUpTheOpeningsFirstLine) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    StoryGame game;
    auto& story = game.get<scenes::story::models::StoryModel>();
    // Unlocked in the reverse of table order, so a list kept in order of unlocking would fail the
    // comparison.
    for (const char* code : {"story3", "story1"})
        game.dispatch(StorySelectEvent(StorySelectEvent::UNLOCK, code));
    std::vector<std::string> unlocked;
    for (const auto* row : story.getUnlockStoryList()) unlocked.push_back(row->id);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"story1", "story3"}));

    game.enter("story2");
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(story.openingLine(), nullptr);
    EXPECT_EQ(story.openingLine()->id, "boss02_001");
}

TEST(StoryScene, AnEpisodeEndedWithoutAFullBarGoesHomeAndGrantsNothing) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    StoryGame game;
    // No fillExpBar() before this: that is the whole difference from a first clear.
    game.enter("story1");
    ASSERT_TRUE(game.framesUntil([&] { return game.noted(OPENING_START); }, 600));
    // One run of taps carries the episode through the opening script, the fight and the closing
    // script.
    ASSERT_TRUE(game.tapThrough([&] { return game.noted(CLOSING_COMPLETE); }));
    // No frames are run in between: the change to home is asked for in the same frame as the
    // closing step.
    EXPECT_TRUE(game.noted("core.scene.events.SceneChangeEvent.start home"));
    EXPECT_FALSE(game.noted("scenes.story.events.StoryResultEvent.show"));
    EXPECT_EQ(game.get<models::UserModel>().exp().level(), 1);
    EXPECT_FALSE(game.get<models::StoryDataModel>().getDataById("story1")->unlock);
}

// A story cleared before shows its skip button; a skip at any point ends the episode at once, and
// the button acts once.
TEST(StoryScene, TheSkipButtonOfAClearedStoryEndsTheEpisodeOnceInEveryPhase) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    // 10 and 250 frames fall in the 280-tick run-in, near its start and near its end. 600 is past
    // the 470 ticks before the opening script, which by then is waiting for taps.
    for (const int framesBeforeSkip : {10, 250, 600}) {
        SCOPED_TRACE(framesBeforeSkip);
        StoryGame game;
        // The completed first line of the boss's script is what marks the story as cleared, so it
        // has to be sent before the scene is entered.
        game.dispatch(TutorialEvent(TutorialEvent::COMPLETE, "boss01_001"));
        game.enter("story1");
        ASSERT_TRUE(game.skipButton().visible());
        const auto& button = *game.skipButton().button();
        EXPECT_EQ((platform::Point{button.x(), button.y()}), (platform::Point{620, 940}));
        // The pivot is the button's lower right corner, so (620, 940) is where that corner lies
        // and the button extends up and to the left of it.
        EXPECT_EQ((platform::Point{button.pivotX(), button.pivotY()}),
                  (platform::Point{button.width(), button.height()}));
        game.frames(framesBeforeSkip);
        // 90 left of the corner and 30 above it, which is on the button.
        game.tap({530, 910});
        game.frames(2);
        // The same point again two frames later; the closing step must still be counted once.
        game.tap({530, 910});
        // Read before the change to home takes the story's view away.
        EXPECT_FALSE(game.skipButton().visible());
        game.frames(30);
        EXPECT_EQ(std::count(game.sent.begin(), game.sent.end(), CLOSING_COMPLETE), 1);
        EXPECT_TRUE(game.noted("core.scene.events.SceneChangeEvent.start home"));
    }
}

// Rows the master data lacks never leave the scene without a way out.
TEST(StoryScene, AMissingStoryOrBossGoesOnAsIfItsStepHadFinished) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    {
        // Each game has a block of its own, so the first is gone before the second is built.
        StoryGame game;
        game.enter("no_such_story");
        game.frames(5);
        EXPECT_TRUE(game.noted("core.scene.events.SceneChangeEvent.start home"));
    }
    {
        StoryGame game;
        game.get<models::StoryDataModel>().getDataById("story1")->boss = "no_such_boss";
        game.fillExpBar();
        game.enter("story1");
        // 60 frames are far fewer than the run-in alone takes, so the closing step can only have
        // come by passing over the run-in, scripts and fight. They also cover the half second
        // before a result.
        game.frames(60);
        EXPECT_TRUE(game.noted(CLOSING_COMPLETE));
        // The level is granted although the boss is unknown.
        EXPECT_EQ(game.get<models::UserModel>().exp().level(), 2);
        // No picture of the boss to show: the game goes on as the result's Next would.
        EXPECT_TRUE(game.noted("core.scene.events.SceneChangeEvent.start home"));
    }
}

}  // namespace
#include "scenes/story/views/StoryFieldView.h"
namespace {
TEST(StoryScene, Explore) {
    StoryGame game;
    game.enter("story1");
    int i0 = -1;
    for (int i = 0; i < 700; ++i) {
        auto* f = game.findFirst<scenes::story::views::StoryFieldView>();
        if (f) {
            // Frames are counted from the first one in which the field view exists, not from
            // enter().
            if (i0 < 0) i0 = i;
            int k = i - i0;
            // Among the frames printed are those around the ends of phases: 60 and 280 in the
            // run-in, then 340, 440 and 470 for the three parts of the pan.
            if (k < 3 || k == 59 || k == 60 || k == 61 || k == 119 || k == 120 || k == 121 || k == 159 ||
                k == 160 || k == 161 || k == 279 || k == 280 || k == 281 || k == 339 || k == 340 ||
                k == 440 || k == 469 || k == 470 || k == 471)
                printf("k=%d tick=%d cover=%.3f hero=%.2f boss=%.2f off=%.2f open=%d\n", k, game.ticks,
                       f->cover()->alpha(), f->player()->x(), f->enemy()->x(), f->tileOffset(),
                       (int)game.noted(OPENING_START));
        }
        game.frames(1);
    }
}
}  // namespace
