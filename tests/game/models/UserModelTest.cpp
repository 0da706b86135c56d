/*
 * Drives the user model with events and a manual clock, and checks its values, the events it sends
 * and what it stores. RestoredWorld fills the store, restores the model, completes its loading and
 * only then starts recording, so the sent list holds just what the test itself causes. Tables of
 * stored values build a new world for each row, which keeps their gold, levels and clocks apart.
 * The restart test opens a second world on the same scratch directory. Stored cool-down ends are
 * absolute milliseconds, while the events that start a cool-down carry seconds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/achievement/events/AchievementCountEvent.h"
#include "core/notification/events/LocalNotificationEvent.h"
#include "events/RefreshEvent.h"
#include "game/support/PlayerWorld.h"
#include "platform/store/MemoryLocalStore.h"
#include "scenes/home/events/MessageEvent.h"

namespace {

using common::achievement::events::AchievementCountEvent;
using core::notification::events::LocalNotificationEvent;
using events::FeverItemEvent;
using events::GoldEvent;
using events::RefreshEvent;
using Json = nlohmann::json;
using testing_support::PlayerWorld;

// A world whose store "user" held `stored` when it was restored; from then on the refreshes and the
// gold counts are recorded.
struct RestoredWorld {
    explicit RestoredWorld(const Json& stored = Json::object(),
                           platform::LocalStoreProvider stores = platform::LocalStoreProvider::inMemory())
        : world(std::make_unique<PlayerWorld>(std::move(stores))) {
        // An empty object leaves the store alone, so a world opened on a directory loads what an
        // earlier world saved there. The values must be in place before restoreData is called.
        if (!stored.empty()) world->game.stores.store("user").data() = stored;
        user().restoreData();
        user().completeLoadData();
        for (const auto type : {RefreshEvent::EXP, RefreshEvent::GOLD, RefreshEvent::MEAT})
            world->record(type);
        // An entry reads like "common.achievement.events.AchievementCountEvent.gold 100 reflect".
        // The cast relies on this type being sent as an AchievementCountEvent.
        world->record(AchievementCountEvent::GOLD, [](const framework::Event& event) {
            const auto& count = static_cast<const AchievementCountEvent&>(event);
            return std::to_string(count.value()) + (count.isReflect() ? " reflect" : " quiet");
        });
    }
    models::UserModel& user() { return world->get<models::UserModel>(); }
    std::vector<std::string>& sent() { return world->sent; }

    std::unique_ptr<PlayerWorld> world;
};

// Stored values, the dispatches made on them, and the state and events that must follow. The sent
// list is compared as a whole, so order, repeats and extra events count.
struct ResourceCase {
    const char* name;
    Json stored;
    std::function<void(PlayerWorld&)> send;
    std::int64_t gold;
    std::int64_t meat;
    std::vector<std::string> sent;
};

TEST(UserModel, ResourcesChangeThroughTheirEventsWithinTheirCaps) {
    const std::string refreshGold = "events.RefreshEvent.gold";
    // Ends with a space because the recorder puts one between the type's name and the description.
    const std::string countGold = "common.achievement.events.AchievementCountEvent.gold ";
    // In the first row 999'999'989 + 100 passes the cap, so gold grows by 10 while the achievement
    // count is still told 100. Spending has no lower bound: 30 - 50 gives -20. Fever items have a
    // cap of their own, so 98 + 5 stops at 99.
    const std::vector<ResourceCase> table = {
        {"gold up to the cap; the count gets the whole amount",
         {{"gold", 999'999'989}},
         [](PlayerWorld& w) { w.dispatch(GoldEvent(GoldEvent::ADD, 100)); },
         999'999'999,
         0,
         {refreshGold, countGold + "100 reflect"}},
        {"gold without reflect is counted but not redrawn",
         {{"gold", 10}},
         [](PlayerWorld& w) { w.dispatch(GoldEvent(GoldEvent::ADD, 5, false)); },
         15,
         0,
         {countGold + "5 quiet"}},
        {"spending is neither bounded below nor counted",
         {{"gold", 30}},
         [](PlayerWorld& w) { w.dispatch(GoldEvent(GoldEvent::CONSUME, 50)); },
         -20,
         0,
         {refreshGold}},
        {"fever items stop at 99",
         {{"meat", 98}},
         [](PlayerWorld& w) { w.dispatch(FeverItemEvent(FeverItemEvent::ADD, 5)); },
         0,
         99,
         {"events.RefreshEvent.meat"}},
        {"a fever uses one item",
         {{"meat", 3}},
         [](PlayerWorld& w) { w.dispatch(FeverItemEvent(FeverItemEvent::CONSUME, 1)); },
         0,
         2,
         {"events.RefreshEvent.meat"}},
        {"one event object sent twice with new values",
         {{"gold", 0}},
         [](PlayerWorld& w) {
             // The model must read the value anew at each dispatch: 0 + 7 + 8 = 15, with a refresh
             // and a count for each of the two.
             GoldEvent reused(GoldEvent::ADD, 7);
             w.dispatch(reused);
             reused.setValue(8);
             w.dispatch(reused);
         },
         15,
         0,
         {refreshGold, countGold + "7 reflect", refreshGold, countGold + "8 reflect"}},
        {"a huge addition saturates instead of wrapping",
         {{"gold", 999'999'999}},
         [](PlayerWorld& w) {
             // A plain signed 64-bit sum with the stored gold would overflow, so the cap has to be
             // applied without forming it.
             w.dispatch(GoldEvent(GoldEvent::ADD, std::numeric_limits<std::int64_t>::max()));
         },
         999'999'999,
         0,
         {refreshGold, countGold + std::to_string(std::numeric_limits<std::int64_t>::max()) + " reflect"}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        RestoredWorld w(row.stored);
        row.send(*w.world);
        EXPECT_EQ(w.user().gold(), row.gold);
        EXPECT_EQ(w.user().meat(), row.meat);
        EXPECT_EQ(w.sent(), row.sent);
    }
}

// Three additions of 60 give 60, then 100 in place of 120, then 100 again. The third changes
// nothing and must still send its refresh.
TEST(UserModel, AFullBarStaysFullAndStillRedraws) {
    RestoredWorld w;
    EXPECT_EQ(w.user().exp().max(), 100);  // row 1's bar on a first run
    for (int i = 0; i < 3; ++i) w.world->dispatch(events::ExpEvent(events::ExpEvent::ADD, 60));
    EXPECT_EQ(w.user().exp().current(), 100);
    EXPECT_TRUE(w.user().isPlayerExpFilled());
    EXPECT_EQ(w.sent(), std::vector<std::string>(3, "events.RefreshEvent.exp"));
}

// exp is the stored bar; the other fields are what one addLevel must make of it. level runs on
// past the end of the player table, while playerLevel is the row shown for it.
struct LevelCase {
    Json exp;
    std::int64_t level;
    std::int64_t current;
    std::int64_t max;
    int playerLevel;
};

// With three rows, the row for a level is (level - 1) % 3 + 1, so level 7 is on row 1 with a
// maximum of 100. The new bar starts with what the old one held beyond its maximum: 230 - 200 =
// 30.
TEST(UserModel, LevelUpCarriesTheOverflowAndWalksThePlayerTableAgainAfterItsLastRow) {
    const std::vector<LevelCase> table = {
        {{{"level", 1}, {"current", 100}, {"max", 100}}, 2, 0, 200, 2},
        // A stored bar holding more than its maximum carries the rest into the next level.
        {{{"level", 2}, {"current", 230}, {"max", 200}}, 3, 30, 300, 3},
        // Level 3 is the last of three rows: level 4 is shown on row 1 again.
        {{{"level", 3}, {"current", 300}, {"max", 300}}, 4, 0, 100, 1},
        {{{"level", 6}, {"current", 300}, {"max", 300}}, 7, 0, 100, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.exp.dump());
        RestoredWorld w(Json{{"exp", row.exp}});
        auto& achievements = w.world->get<common::achievement::models::AchievementModel>();
        // Read before the call, so the check rests on the difference and not on where the counter
        // starts.
        const auto levelsBefore = achievements.getCurrentValue("level");
        w.user().addLevel();
        EXPECT_EQ(achievements.getCurrentValue("level"), levelsBefore + 1);
        EXPECT_EQ(w.user().exp().level(), row.level);
        EXPECT_EQ(w.user().exp().current(), row.current);
        EXPECT_EQ(w.user().exp().max(), row.max);
        EXPECT_EQ(w.user().playerLevel(), row.playerLevel);
        EXPECT_EQ(w.user().field(), "field" + std::to_string(row.playerLevel));
        // A single refresh must cover the change of level, current value and maximum.
        EXPECT_EQ(w.sent(), std::vector<std::string>{"events.RefreshEvent.exp"});
    }
}

// At 199 of 200 the bar is one point short, so addLevel must leave the level and the achievement
// count alone and send nothing.
TEST(UserModel, NoLevelUpWhileTheBarIsNotFull) {
    RestoredWorld w(Json{{"exp", {{"level", 2}, {"current", 199}, {"max", 200}}}});
    auto& achievements = w.world->get<common::achievement::models::AchievementModel>();
    const auto levelsBefore = achievements.getCurrentValue("level");
    w.user().addLevel();
    EXPECT_EQ(w.user().exp().level(), 2);
    EXPECT_EQ(achievements.getCurrentValue("level"), levelsBefore);
    EXPECT_TRUE(w.sent().empty());
}

// Starting the cool-down must first cancel notification 2 and then register it for the new end.
// Both event types go into one list, so their order is checked as well.
TEST(UserModel, GateCoolDownCountsOnTheGameClockAndSchedulesItsNotification) {
    RestoredWorld w;
    std::vector<std::string> notices;
    for (const auto type : {LocalNotificationEvent::CANCEL, LocalNotificationEvent::REGISTER}) {
        w.world->game.context->bus().addListener(type, [&notices](const framework::Event& event) {
            const auto& notice = static_cast<const LocalNotificationEvent&>(event);
            notices.push_back(notice.type().str() + " " + std::to_string(notice.id()) + " " +
                              notice.message() + " " + std::to_string(notice.second()));
        });
    }
    auto& clock = w.world->game.clock;
    const std::int64_t start = w.user().currentTime();
    EXPECT_EQ(start, clock.epochMs());
    clock.advanceMs(250);  // an end time that is not a whole second
    w.world->dispatch(events::CoolAdventureEvent(events::CoolAdventureEvent::ADD, 600));
    // The 600 seconds of the event become 600'000 ms, counted from the moment of the dispatch and
    // not from the start.
    const std::int64_t end = start + 250 + 600'000;
    // The cancel entry has two spaces before the 0 because its message is empty. The registered
    // time is in whole seconds, so the division drops the 250 ms.
    EXPECT_EQ(notices,
              (std::vector<std::string>{"core.notification.events.LocalNotificationEvent.cancel 2  0",
                                        "core.notification.events.LocalNotificationEvent.register 2 "
                                        "ゲートの狭間に行けるようになったよ！ " +
                                            std::to_string(end / 1000)}));
    EXPECT_EQ(w.user().coolAdventureTime(), end);

    struct Step {
        std::int64_t advanceMs;
        std::int64_t remaining;
    };
    // Moving the device clock during the run does not move the game clock.
    clock.setEpochMs(clock.epochMs() + 3'600'000);
    // The advances add up: 599'999 ms leave 1, one more leaves 0, and 5 seconds later it is still
    // 0 and not negative.
    for (const Step& step : {Step{0, 600'000}, Step{599'999, 1}, Step{1, 0}, Step{5'000, 0}}) {
        clock.advanceMs(step.advanceMs);
        EXPECT_EQ(w.user().getRemainingCoolAdventureTime(), step.remaining);
    }
}

TEST(UserModel, CoolDownsRestoredAfterARestartCountAgainstTheDeviceClockReadAtRestore) {
    platform::ManualClock before;
    // The worlds below start their own clocks at the same time as this one, so an end given
    // relative to now keeps its distance when it is restored.
    const std::int64_t now = before.epochMs();
    struct Case {
        const char* name;
        Json stored;
        std::int64_t adventure;
        std::int64_t video;
    };
    // On restore the remaining time is limited to 1'800'000 ms for the gate and 60'000 ms for the
    // video. Ends already passed give 0, as does a key that is not stored, and a fraction is cut
    // off: 1000.75 leaves 1000.
    const std::vector<Case> table = {
        {"ends still ahead",
         {{"cool_adventure", now + 500'000}, {"cool_video", now + 20'000}},
         500'000,
         20'000},
        {"ends passed while the game was closed",
         {{"cool_adventure", now - 1}, {"cool_video", now - 1}},
         0,
         0},
        // A device clock set back by a day cannot lock the gate beyond the longest area cool-down.
        {"an end a day ahead", {{"cool_adventure", now + 86'400'000}}, 1'800'000, 0},
        {"a real number written by another build", {{"cool_adventure", now + 1000.75}}, 1000, 0},
        {"a video end a day ahead", {{"cool_video", now + 86'400'000}}, 0, 60'000},
        {"ends before 1970", {{"cool_adventure", -5}, {"cool_video", -1.5}}, 0, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        RestoredWorld w(row.stored);
        EXPECT_EQ(w.user().getRemainingCoolAdventureTime(), row.adventure);
        EXPECT_EQ(w.user().getRemainingCoolRewardedVideoTime(), row.video);
    }
    // Brought back to the longest cool-down, a far end runs out like any other.
    RestoredWorld far(Json{{"cool_adventure", now + 86'400'000}});
    // The limit must move the end itself. If it merely capped the answer, the end would still be
    // almost a day away and the full 1'800'000 would remain here.
    far.world->game.clock.advanceMs(1'800'000);
    EXPECT_EQ(far.user().getRemainingCoolAdventureTime(), 0);
    RestoredWorld w;
    w.world->dispatch(events::CoolRewardedVideoEvent(events::CoolRewardedVideoEvent::ADD, 60));
    EXPECT_EQ(w.user().getRemainingCoolRewardedVideoTime(), 60'000);
    w.world->game.clock.advanceMs(60'000);
    EXPECT_EQ(w.user().getRemainingCoolRewardedVideoTime(), 0);
}

// Both waits must be exceeded, not just reached. The first line comes after more than 18 seconds
// of run time, the next more than 20 seconds after the last one spoken: 18'001 + 20'000 = 38'001
// is still silent and 38'002 speaks. The silent check at 28'001 must not start the wait anew.
TEST(UserModel, TheHeroineSpeaksAtMostOnceEvery20SecondsOfRunTime) {
    RestoredWorld w;
    w.world->record(scenes::home::events::MessageEvent::SHOW, [](const framework::Event& event) {
        return static_cast<const scenes::home::events::MessageEvent&>(event).message();
    });
    const std::string line = "scenes.home.events.MessageEvent.show 今日もいい天気！";
    struct Step {
        std::int64_t atMs;
        bool speaks;
    };
    for (const Step& step : {Step{17'000, false}, Step{18'000, false}, Step{18'001, true},
                             Step{28'001, false}, Step{38'001, false}, Step{38'002, true}}) {
        // atMs counts from the start of the run, so the clock moves on by the difference.
        w.world->game.clock.advanceMs(step.atMs - w.world->game.clock.monotonicMs());
        w.sent().clear();
        w.user().checkPlayerMessage();
        EXPECT_EQ(w.sent(), step.speaks ? std::vector<std::string>{line} : std::vector<std::string>{})
            << "at " << step.atMs;
    }
}

// The message event is sent even when the level has no lines; the brackets make its empty text
// visible in the record.
TEST(UserModel, ALevelWithoutIdleLinesSendsAnEmptyLine) {
    RestoredWorld w(Json{{"exp", {{"level", 2}, {"current", 0}, {"max", 200}}}});
    w.world->record(scenes::home::events::MessageEvent::SHOW, [](const framework::Event& event) {
        return "[" + static_cast<const scenes::home::events::MessageEvent&>(event).message() + "]";
    });
    // Beyond the 18 seconds that must pass before the first line.
    w.world->game.clock.advanceMs(20'000);
    w.user().checkPlayerMessage();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"scenes.home.events.MessageEvent.show []"});
}

// The flag is read straight after the dispatch with no step of the clock, so CLOSE must have been
// sent before dispatch returns.
TEST(UserModel, TheLoginBonusCheckIsAnsweredWithinItsOwnDispatch) {
    RestoredWorld w;
    bool closed = false;
    w.world->game.context->bus().addListener(events::LoginBonusEvent::CLOSE,
                                             [&closed](const framework::Event&) { closed = true; });
    w.world->dispatch(events::LoginBonusEvent(events::LoginBonusEvent::CHECK));
    EXPECT_TRUE(closed);
}

TEST(UserModel, TheHerosForceAddsAShareOfTheBooksAttack) {
    RestoredWorld w;
    EXPECT_EQ(w.user().getForceTotal(), 20);  // an empty book: the row's attack alone
    auto& monsters = w.world->get<models::MonsterDataModel>();
    monsters.getDataById("m001")->count = 3;  // 30 × 3
    monsters.getDataById("m002")->count = 1;  // 15 × 1: 105 × 0.05 = 5.25
    EXPECT_EQ(w.user().getForceTotal(), 25);
}

// Kept in alphabetical order, the order in which nlohmann's default object yields its keys,
// because the lists are compared element by element.
const std::vector<std::string> USER_KEYS = {"bp",   "cool_adventure", "cool_video", "exp",
                                            "gold", "lastlogin",      "meat"};

std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(UserModel, AFirstRunSavesEveryKeyWithItsDefault) {
    RestoredWorld w;
    EXPECT_EQ(w.user().exp().level(), 1);
    EXPECT_EQ(w.user().gold(), 0);
    EXPECT_EQ(w.user().getRemainingCoolAdventureTime(), 0);
    // No event has changed the model, so this must write out the defaults, including those of keys
    // the store did not have.
    w.user().saveData();
    // The cast relies on the in-memory provider, which RestoredWorld uses when it is given no
    // other.
    const auto& saved = static_cast<platform::MemoryLocalStore&>(w.world->game.stores.store("user")).saved();
    EXPECT_EQ(keysOf(saved), USER_KEYS);
    EXPECT_EQ(saved["exp"], (Json{{"level", 1}, {"current", 0}, {"max", 100}}));
    EXPECT_EQ(saved["bp"], (Json{{"current", 3}, {"time", 0}}));
    EXPECT_EQ(saved["lastlogin"], 0);
    EXPECT_EQ(saved["cool_adventure"], 0);
}

// A directory for one test, removed at its end. It has to be made inside a running test, because
// current_test_info() is null elsewhere, and declared before the worlds and streams that use it,
// so that it is deleted after they are gone.
struct ScratchDirectory {
    ScratchDirectory() {
        path = std::filesystem::temp_directory_path() /
               ("user-model-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left under the same name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchDirectory() { std::filesystem::remove_all(path); }
    platform::LocalStoreProvider stores() const { return platform::LocalStoreProvider::inDirectory(path); }
    std::filesystem::path path;
};

TEST(UserModel, TheStoreRoundTripsEveryKeyAcrossARestartCarryingTheReservedOnesUnchanged) {
    ScratchDirectory folder;
    // The fraction in time shows whether the value is carried as it is or rounded to a whole
    // number on the way.
    const Json reservedBp = {{"current", 1}, {"time", 1'767'000'000'123.5}};
    const Json reservedLogin = 1'766'999'999'999;
    {
        // The enclosing block destroys this world before the second one opens the same directory,
        // which stands for closing the game.
        RestoredWorld first({{"bp", reservedBp}, {"lastlogin", reservedLogin}, {"gold", 500}},
                            folder.stores());
        first.world->dispatch(events::ExpEvent(events::ExpEvent::ADD, 40));
        first.world->dispatch(FeverItemEvent(FeverItemEvent::ADD, 4));
        first.world->dispatch(events::CoolAdventureEvent(events::CoolAdventureEvent::ADD, 600));
        first.world->dispatch(events::CoolRewardedVideoEvent(events::CoolRewardedVideoEvent::ADD, 60));
        auto& stores = first.world->game.stores;
        // A key that the model does not know must survive its saves too.
        stores.store("user").data()["future_key"] = "kept";
        stores.beginCommit();
        first.user().saveData();
        stores.endCommit();
    }
    // The empty object keeps the saved file from being replaced by values of the test. The new
    // clock starts where the first one did, so both cool-downs still have their full length.
    RestoredWorld second(Json::object(), folder.stores());
    EXPECT_EQ(second.user().exp().current(), 40);
    EXPECT_EQ(second.user().exp().max(), 100);
    EXPECT_EQ(second.user().gold(), 500);
    EXPECT_EQ(second.user().meat(), 4);
    EXPECT_EQ(second.user().getRemainingCoolAdventureTime(), 600'000);
    EXPECT_EQ(second.user().getRemainingCoolRewardedVideoTime(), 60'000);
    // Saving once more before the file is read sends the reserved keys through a load and a second
    // save.
    second.user().saveData();
    std::ifstream file(folder.path / "user.json");
    const Json written = Json::parse(file);
    EXPECT_EQ(written["bp"], reservedBp);
    EXPECT_EQ(written["lastlogin"], reservedLogin);
    EXPECT_EQ(written["future_key"], "kept");
}

struct DamagedCase {
    const char* name;
    Json stored;
    std::int64_t level;
    std::int64_t current;
    std::int64_t max;
    std::int64_t gold;
    std::int64_t meat;
    // Rows leave this out when a WARNING is expected; false marks stored values that must be
    // accepted as they stand.
    bool corrected = true;
};

// Every correction is logged, all of one store's in one WARNING.
TEST(UserModel, DamagedValuesLoadAsTheirDefaultsOrWithinTheirBounds) {
    // A value of the wrong type counts as missing and takes its default, while a number out of
    // range goes to the nearest bound. The bar follows its level: level 5 is on row 2 of three,
    // hence the maximum of 200, and level 0 becomes 1 with the bar emptied although it was stored
    // full. A real without a fraction is taken as a whole number, but 2.5 is not.
    const std::vector<DamagedCase> table = {
        {"gold and fever items beyond their caps",
         {{"gold", 5'000'000'000}, {"meat", 150}},
         1,
         0,
         100,
         999'999'999,
         99},
        {"values of the wrong type", {{"gold", "many"}, {"meat", true}, {"exp", "full"}}, 1, 0, 100, 0, 0},
        {"a level below 1 with a full bar",
         {{"exp", {{"level", 0}, {"current", 100}, {"max", 100}}}},
         1,
         0,
         100,
         0,
         0},
        {"negative counts",
         {{"gold", -5}, {"meat", -1}, {"exp", {{"level", 3}, {"current", -7}}}},
         3,
         0,
         300,
         0,
         0},
        {"a level without its maximum takes the row's",
         {{"exp", {{"level", 5}, {"current", "x"}}}},
         5,
         0,
         200,
         0,
         0},
        // A maximum stored by an older table is kept until the next level-up.
        {"a stored maximum",
         {{"exp", {{"level", 2}, {"current", 10}, {"max", 250}}}},
         2,
         10,
         250,
         0,
         0,
         false},
        {"whole numbers written as reals",
         {{"exp", {{"level", 18.0}, {"current", 5.0}, {"max", 300.0}}}},
         18,
         5,
         300,
         0,
         0,
         false},
        {"a level with a fraction counts as missing", {{"exp", {{"level", 2.5}}}}, 1, 0, 100, 0, 0},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Corrections are logged while the world restores its store, so the log has to be cleared
        // before the world is built.
        Logger::clearLogs();
        RestoredWorld w(row.stored);
        const auto& logs = Logger::logs();
        // Exactly one line is expected even for a row with several bad values, such as gold and
        // meat both beyond their caps.
        EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                                [](const std::string& line) {
                                    return line.starts_with("WARNING: stored values of user corrected: ");
                                }),
                  row.corrected ? 1 : 0);
        EXPECT_EQ(w.user().exp().level(), row.level);
        EXPECT_EQ(w.user().exp().current(), row.current);
        EXPECT_EQ(w.user().exp().max(), row.max);
        EXPECT_EQ(w.user().gold(), row.gold);
        EXPECT_EQ(w.user().meat(), row.meat);
    }
}

TEST(UserModel, AnUnreadableStoreFileLoadsAsANewGameAndIsKeptAside) {
    ScratchDirectory folder;
    // The JSON lacks its closing brace. The temporary stream closes at the end of this statement,
    // so the text is in the file before the world opens it.
    std::ofstream(folder.path / "user.json") << "{\"gold\": 12";
    Logger::clearLogs();
    RestoredWorld w(Json::object(), folder.stores());
    EXPECT_EQ(w.user().gold(), 0);
    EXPECT_EQ(w.user().exp().level(), 1);
    // The copy is looked for after this save, which must neither overwrite nor remove it.
    w.user().saveData();
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        if (entry.path().filename().string().starts_with("user.json.bad")) {
            ++kept;
            std::ifstream bad(entry.path());
            // The kept copy must hold the damaged text unchanged, so that nothing of the player's
            // data is lost.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), "{\"gold\": 12");
        }
    }
    EXPECT_EQ(kept, 1);
}

}  // namespace
