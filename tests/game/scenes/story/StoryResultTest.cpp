/*
 * Checks the result window of a first clear: when and how it appears, where its Next button leads,
 * and what its two share buttons do on a phone and on a desktop. Most tests start from ResultGame,
 * which ends the episode by sending its closing event and begins to note events and logs only once
 * the window stands still. They then tap fixed stage points and compare `sent`, the log and the
 * shared file. The test of the pop-in uses StoryGame instead, because it has to watch the frames
 * that ResultGame passes over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DeviceUtil.h"
#include "Logger.h"
#include "common/alert/event/AlertEvent.h"
#include "common/share/SceneShare.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "events/ExpEvent.h"
#include "game/scenes/story/StoryGame.h"
#include "game/support/PlayedGame.h"
#include "models/UserModel.h"
#include "models/data/MonsterData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/Bitmap.h"
#include "scenes/story/events/StoryClosingEvent.h"
#include "scenes/story/events/StorySelectEvent.h"
#include "scenes/story/models/StoryModel.h"
#include "scenes/story/views/StoryResultView.h"

namespace {

using common::share::SceneShare;
using common::tutorial::events::TutorialEvent;
using core::scene::events::SceneChangeEvent;
using scenes::story::events::StorySelectEvent;
using scenes::story::views::StoryResultView;
using testing_support::PlayedGame;

const platform::Point FACEBOOK{195, 693};
const platform::Point TWITTER{445, 693};
const platform::Point NEXT{320, 777};

// True if a log line begins with `start`: rfind from position 0 can match only at the very front.
// A test may therefore leave off the end of a line it doesn't care about.
bool logged(const std::string& start) {
    const auto& logs = Logger::logs();
    return std::any_of(logs.begin(), logs.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// The played game at the result window of a first clear of the first story, its episode cut short.
struct ResultGame : PlayedGame {
    ResultGame() {
        playToFirstScene();
        // Without a full bar the episode's end leads home and no result window comes.
        const auto& exp = get<models::UserModel>().exp();
        dispatch(events::ExpEvent(events::ExpEvent::ADD, exp.max() - exp.current()));
        dispatch(StorySelectEvent(StorySelectEvent::SELECT, "story1"));
        dispatch(SceneChangeEvent(SceneChangeEvent::START, "story", 2));
        framesUntil([this] { return scene() == "story"; }, 600);
        using scenes::story::events::StoryClosingEvent;
        // Sent by hand in place of playing the fight and the scripts; the window follows about 30
        // frames later, well within the 120 allowed.
        dispatch(StoryClosingEvent(StoryClosingEvent::COMPLETE));
        framesUntil([this] { return window() != nullptr; }, 120);
        frames(20);  // the pop-in
        // Recording starts only now, so the change into the story is not in `sent` and a test can
        // compare the whole list with what its own taps caused.
        record(SceneChangeEvent::START,
               [](const framework::Event& e) { return static_cast<const SceneChangeEvent&>(e).name(); });
        record(common::alert::event::AlertEvent::OPEN, [](const framework::Event& e) {
            return static_cast<const common::alert::event::AlertEvent&>(e).title();
        });
        Logger::clearLogs();
    }
    StoryResultView* window() const { return findFirst<StoryResultView>(); }
    std::filesystem::path sharedFile() const { return dataDir.path() / "share.png"; }
};

TEST(StoryResult, NextLeadsOnOnceByTheScriptFlags) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    ResultGame game;
    ASSERT_NE(game.window(), nullptr);
    auto& story = game.get<scenes::story::models::StoryModel>();
    // Each row adds to the flags of the rows before it.
    struct Row {
        const char* flag;
        bool complete;
        std::string next;
    };
    // The rows show the order of precedence: a ready ending replaces home, a completed epilogue
    // cancels that ending, and a ready interlude wins over both flags still set from before.
    const std::vector<Row> rows = {{nullptr, false, "home"},
                                   {"ending_001", false, "ending"},
                                   {"epilogue_001", true, "home"},
                                   {"interlude_001", false, "interlude"}};
    for (const Row& row : rows) {
        if (row.flag)
            game.dispatch(
                TutorialEvent(row.complete ? TutorialEvent::COMPLETE : TutorialEvent::READY, row.flag));
        EXPECT_EQ(story.nextSceneName(), row.next) << (row.flag ? row.flag : "no flag");
    }
    // The second tap comes while the first change is under way and must not ask for another, hence
    // the single line expected.
    game.tap(NEXT);
    game.frames(2);
    game.tap(NEXT);
    EXPECT_EQ(game.sent, std::vector<std::string>{"core.scene.events.SceneChangeEvent.start interlude"});
}

// Half a second after a first clear the window comes at the centre, scaled up and clear, and pops in
// over 0.16 s.
TEST(StoryResult, TheWindowComesHalfASecondAfterTheEndAndPopsInAtTheCentre) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    testing_support::StoryGame game;
    game.fillExpBar();
    game.enter("story1");
    game.frames(5);
    game.dispatch(
        scenes::story::events::StoryClosingEvent(scenes::story::events::StoryClosingEvent::COMPLETE));
    // Counts the frames until the window exists; the bound of 60 ends the loop if it never comes.
    int frames = 0;
    while (!game.findFirst<StoryResultView>() && frames < 60) {
        game.frames(1);
        ++frames;
    }
    // Half a second is 30 frames at 60 a second, with one frame of leeway on either side.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
    auto* window = game.findFirst<StoryResultView>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ((platform::Point{window->x(), window->y()}), (platform::Point{320, 480}));
    // Read in the very frame the window was found, when the pop-in has hardly begun: still far
    // above its final scale of 1 and nearly transparent.
    EXPECT_GT(window->scaleX(), 1.42);
    EXPECT_LT(window->alpha(), 0.2);
    int popIn = 0;
    while (window->scaleX() > 1 && popIn < 30) {
        game.frames(1);
        ++popIn;
    }
    // 0.16 s is 9.6 frames, and the first of them may already have passed when the window was
    // found.
    EXPECT_GE(popIn, 8);
    EXPECT_LE(popIn, 10);
    EXPECT_EQ(window->alpha(), 1);
}

TEST(StoryResult, TheShareTextsNameTheMonster) {
    EXPECT_EQ(SceneShare::shareText(SceneShare::Target::Twitter, "キングプルン", true),
              "キングプルンをつかまえた！");
    EXPECT_EQ(SceneShare::shareText(SceneShare::Target::Twitter, "キングプルン", false),
              "キングプルンをやっつけた！");
    // The same `false` that makes the Twitter text say beaten leaves the Facebook text at caught.
    EXPECT_EQ(SceneShare::shareText(SceneShare::Target::Facebook, "キングプルン", false),
              "キングプルンをつかまえた！");
    // The window's title tells a boss caught from one only beaten.
    models::data::MonsterData boss;
    boss.name = "キングプルン";
    // A capture value of 30 gives the title for a caught boss, 0 the one for a boss driven off.
    for (const auto& [capture, title] :
         {std::pair{30.0, "キングプルンを捕獲"}, std::pair{0.0, "キングプルンを撃退"}}) {
        boss.capture = capture;
        EXPECT_EQ(StoryResultView::titleText(boss), title) << capture;
    }
}

TEST(StoryResult, ASharePicturesTheSceneIntoTheDataFolderAndHandsItToTheApp) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    ResultGame game;
    game.tap(TWITTER);
    game.frames(2);
    // The size logged here is the size the decoded file must have below.
    EXPECT_TRUE(logged("INFO: share: to Twitter \"キングプルンをつかまえた！\" link \"\" picture 590x526"));
    std::ifstream file(game.sharedFile(), std::ios::binary);
    // The extra parentheses round the first iterator keep this a variable; without them it would
    // declare a function.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    std::string error;
    const auto picture = platform::Bitmap::decode(bytes, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width(), 590);
    EXPECT_EQ(picture->height(), 526);
    // The first share must not block a second one to the other service.
    game.tap(FACEBOOK);
    game.frames(2);
    EXPECT_TRUE(logged("INFO: share: to Facebook \"キングプルンをつかまえた！\""));
    // Neither a scene change nor an alert was sent, so the window is still in charge.
    EXPECT_TRUE(game.sent.empty());
}

TEST(StoryResult, APictureThatCannotBeWrittenIsNotShared) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    ResultGame game;
    std::filesystem::create_directories(game.sharedFile());  // a folder where the picture should go
    game.tap(TWITTER);
    game.frames(2);
    // The alert is the only event, and its title is noted after the type.
    EXPECT_EQ(game.sent, std::vector<std::string>{"common.alert.event.AlertEvent.open 保存に失敗しました"});
    EXPECT_FALSE(logged("INFO: share:"));
}

TEST(StoryResult, OnADesktopASharedPictureIsOnlyShownOneAtATime) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    ResultGame game;
    const std::string os = DeviceUtil::os();
    // Only the OS string changes; the manufacturer is passed back as it was.
    DeviceUtil::setDeviceStrings("Windows 10", DeviceUtil::manufacturer());
    const std::size_t before = game.window()->numChildren();
    game.tap(TWITTER);
    game.frames(2);
    EXPECT_EQ(game.window()->numChildren(), before + 1);
    game.tap(FACEBOOK);
    game.frames(2);
    // The count stays at one above the start: the second tap adds no further picture while the
    // first is shown.
    EXPECT_EQ(game.window()->numChildren(), before + 1);
    game.screenshot("story-result-desktop-share.png");
    // The strings are static and would reach later tests. The checks before this line are EXPECTs,
    // which do not return early, so a failed one still gets here.
    DeviceUtil::setDeviceStrings(os, DeviceUtil::manufacturer());
    EXPECT_FALSE(logged("INFO: share:"));
    EXPECT_FALSE(std::filesystem::exists(game.sharedFile()));
}

}  // namespace
