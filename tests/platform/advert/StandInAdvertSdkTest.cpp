#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/TemporaryDirectory.h"
#include "platform/advert/StandInAdvertSdk.h"
#include "platform/notification/StandInPushNotifications.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/time/TimerScheduler.h"

namespace {

using platform::AdvertSdk;

struct StandInAdvertFixture : ::testing::Test {
    platform::ManualClock clock;
    platform::TimerScheduler timers{clock};
    std::vector<int> shown;
    std::vector<std::string> notices;
    // Declared after timers, which takes clock: members are built in this order. In the tests 7
    // comes back as the reward amount, 3 as the first countdown value, and a preload is ready once
    // 1000 ms have run.
    platform::StandInAdvertSdk sdk{timers, {7, 3, 1000}, [this](int seconds) { shown.push_back(seconds); }};

    void SetUp() override {
        sdk.onLoad([this](const auto& n) { notices.push_back(n.succeeded ? "loaded" : "failed"); });
        sdk.onDisplay([this](const auto& n) { notices.push_back(n.description); });
        sdk.onReward(
            [this](const auto& n) { notices.push_back(n.description + " " + std::to_string(n.amount)); });
    }
    void runFor(std::int64_t ms) {
        // Small steps let a timer that sets itself again fire near each due time. The total rounds
        // up to a whole step: 250 would move the clock by 300.
        for (std::int64_t t = 0; t < ms; t += 100) {
            clock.advanceMs(100);
            timers.advance();
        }
    }
};

TEST_F(StandInAdvertFixture, PreloadThenShowCountsDownAndRewardsBeforeHiding) {
    sdk.preload(AdvertSdk::Kind::RewardedVideo);
    EXPECT_FALSE(sdk.isReady(AdvertSdk::Kind::RewardedVideo));
    runFor(1000);
    EXPECT_TRUE(sdk.isReady(AdvertSdk::Kind::RewardedVideo));

    sdk.show(AdvertSdk::Kind::RewardedVideo);
    EXPECT_TRUE(notices.size() == 1) << "notices come from timers, not from inside show";
    runFor(4000);
    EXPECT_EQ(notices,
              (std::vector<std::string>{"loaded", "VIDEO_BEGAN", "VIDEO_ENDED", "ACCEPTED 7", "HIDDEN"}));
    // The count stops at 1, and -1 then tells the screen to close.
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, -1}));
    EXPECT_FALSE(sdk.isReady(AdvertSdk::Kind::RewardedVideo));
}

TEST_F(StandInAdvertFixture, ShowWithoutAPreloadedVideoDoesNothing) {
    sdk.show(AdvertSdk::Kind::RewardedVideo);
    // Longer than the load and the countdown together, 1000 + 3000 ms, so a late notice would be
    // caught too.
    runFor(5000);
    EXPECT_TRUE(notices.empty());
}

TEST(StandInPushNotifications, KeepsTheScheduleInItsStore) {
    auto stores = platform::LocalStoreProvider::inMemory();
    auto& schedule = stores.store("notification_schedule");
    platform::StandInPushNotifications push(schedule);
    push.schedule({2, "モルヴェ", "ゲートの狭間に行けるようになったよ！", 1767225660, 0});
    EXPECT_EQ(schedule.data()["scheduled"]["2"]["second"], 1767225660);
    push.cancel(2);
    // Cancelling an id that was never scheduled must do no harm.
    push.cancel(5);
    EXPECT_TRUE(schedule.data()["scheduled"].empty());
}

TEST(StandInPushNotifications, AScheduleFileOfTheWrongShapeIsKeptAsideAndStartedAfresh) {
    TemporaryDirectory directory("schedule");
    for (const char* stored : {R"({"scheduled": [1, 2]})", R"({"scheduled": "2", "other": 1})"}) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the store reads it.
        std::ofstream(directory.path() / "notification_schedule.json") << stored;
        auto stores = platform::LocalStoreProvider::inDirectory(directory.path());
        auto& schedule = stores.store("notification_schedule");
        platform::StandInPushNotifications push(schedule);
        push.schedule({1, "モルヴェ", "m", 60, 0});
        // Comparing the whole document shows that "other" from the second case does not survive
        // either.
        EXPECT_EQ(schedule.data(),
                  (nlohmann::json{
                      {"scheduled",
                       {{"1", {{"title", "モルヴェ"}, {"message", "m"}, {"second", 60}, {"repeat", 0}}}}}}))
            << stored;
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
            if (entry.path().filename().string().starts_with("notification_schedule.json.bad-")) {
                ++kept;
                // Removed so that the next pass counts its own kept file alone.
                std::filesystem::remove(entry.path());
            }
        }
        EXPECT_EQ(kept, 1) << stored;
    }
}

}  // namespace
