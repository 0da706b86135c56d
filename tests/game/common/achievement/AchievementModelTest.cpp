/*
 * Checks how achievement counters grow, when they unlock rows, how rewards are claimed and what is
 * kept in the store. Count events go over the bus to a command that passes them to the model,
 * while level changes and claims are called on the model directly. The fixture counts unlock
 * events and writes payments and saves into one list, so their order can be compared. Tests about
 * loading build a new context with its store filled beforehand, because a model takes its counters
 * from the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/achievement/controllers/AchievementCountCommand.h"
#include "common/achievement/events/AchievementCountEvent.h"
#include "common/achievement/events/AchievementEvent.h"
#include "common/achievement/models/AchievementModel.h"
#include "events/FeverItemEvent.h"
#include "events/GameDataEvent.h"
#include "events/GoldEvent.h"
#include "game/support/TestContext.h"
#include "models/PlayerDataModel.h"
#include "models/UserModel.h"

namespace {

using common::achievement::events::AchievementCountEvent;
using common::achievement::events::AchievementEvent;
using common::achievement::models::AchievementModel;
using models::data::AchievementData;

// The id is the type followed by the value, so row("capture", 3) has the id "capture3", which the
// tests use for lookups. Rows are created locked.
AchievementData row(const std::string& type, int value, const std::string& reward = "gold", int amount = 100,
                    int secret = 0) {
    return {type + std::to_string(value), "name", "desc", type, value, reward, amount, secret, false};
}

// Wires the model and the count command the way the tests need them and listens for what the model
// sends out.
struct AchievementFixture : ::testing::Test {
    testing_support::TestContext game;
    int unlocks = 0;
    // Payments and saves in the order they were sent, such as "gold 100" and then "save".
    std::vector<std::string> sent;

    void SetUp() override {
        game.context->injector().mapSingleton<AchievementModel>();
        game.context->injector().mapSingleton<models::UserModel>();
        game.context->injector().mapSingleton<models::PlayerDataModel>();
        // One command class serves all four counters; the type of the event tells them apart.
        for (const auto type : {AchievementCountEvent::CAPTURE, AchievementCountEvent::MAXDAMAGE,
                                AchievementCountEvent::GOLD, AchievementCountEvent::FEVER}) {
            game.context->commandMap()
                .mapEvent<common::achievement::controllers::AchievementCountCommand, AchievementCountEvent>(
                    type);
        }
        game.context->bus().addListener(AchievementEvent::UNLOCK, [this](const auto&) { ++unlocks; });
        game.context->bus().addListener(events::GoldEvent::ADD, [this](const framework::Event& e) {
            sent.push_back("gold " + std::to_string(static_cast<const events::GoldEvent&>(e).value()));
        });
        game.context->bus().addListener(events::FeverItemEvent::ADD, [this](const framework::Event& e) {
            sent.push_back("meat " + std::to_string(static_cast<const events::FeverItemEvent&>(e).value()));
        });
        game.context->bus().addListener(events::GameDataEvent::SAVE,
                                        [this](const auto&) { sent.push_back("save"); });
    }
    // The stored values are put in place before the model is fetched, as nothing here tells a
    // living model to read the store again. Of the rows set, level5 and fever1 are secret, and the
    // two level rows pay meat instead of gold.
    void load(const nlohmann::json& stored) {
        game.stores.store("achievement").data() = stored;
        model().setAchievementData({{"capture", {row("capture", 1), row("capture", 3), row("capture", 10)}},
                                    {"maxdamage", {row("maxdamage", 50)}},
                                    {"level", {row("level", 2, "meat", 3), row("level", 5, "meat", 3, 1)}},
                                    {"fever", {row("fever", 1, "gold", 10, 1)}}});
    }
    AchievementModel& model() { return game.get<AchievementModel>(); }
    void count(framework::EventType type, int value) { game.dispatch(AchievementCountEvent(type, value)); }
};

// A count unlocks at most one row per check, while loading unlocks all rows the stored counter has
// reached.
TEST_F(AchievementFixture, OneRowUnlocksPerCheckAndLoadDerivesUnlocksSilently) {
    load(nlohmann::json::object());
    count(AchievementCountEvent::CAPTURE, 5);  // passes 1 and 3: only the first unlocks
    EXPECT_EQ(unlocks, 1);
    // Adding 0 leaves the counter at 5 but runs the check again, and this time capture3 unlocks.
    count(AchievementCountEvent::CAPTURE, 0);
    EXPECT_EQ(unlocks, 2);
    EXPECT_EQ(game.stores.store("achievement").data()["capture"], 5);

    // A second context with its own store stands for a later start of the game. Its counter of 12
    // covers 1, 3 and 10, so three rows are unlocked without any count event.
    testing_support::TestContext reloaded;
    reloaded.stores.store("achievement").data() = {{"capture", 12}};
    reloaded.context->injector().mapSingleton<AchievementModel>();
    auto& again = reloaded.get<AchievementModel>();
    again.setAchievementData({{"capture", {row("capture", 1), row("capture", 3), row("capture", 10)}}});
    EXPECT_EQ(again.getAchievementUnlockNum(), 3);
}

// The damage counter keeps the maximum, so 20 after 60 changes nothing, while the other counters
// add up. The level is 1 even with an empty store, so adding one level reaches level2.
TEST_F(AchievementFixture, MaxDamageKeepsTheLargestAndLevelStartsAtOne) {
    load(nlohmann::json::object());
    count(AchievementCountEvent::MAXDAMAGE, 60);
    count(AchievementCountEvent::MAXDAMAGE, 20);
    EXPECT_EQ(model().getCurrentValue("maxdamage"), 60);
    EXPECT_EQ(model().getCurrentValue("level"), 1);
    model().addLevel(1);
    EXPECT_TRUE(model().getAchievementById("level2")->unlock);
    // A type without a counter reads as 0.
    EXPECT_EQ(model().getCurrentValue("nothing"), 0);
    // Counters stop at the limits of a signed 32-bit integer, whatever the size of the count.
    count(AchievementCountEvent::GOLD, 0);
    game.dispatch(
        AchievementCountEvent(AchievementCountEvent::GOLD, std::numeric_limits<std::int64_t>::max()));
    // The second event adds the largest 64-bit value to a counter already at 2147483647. That sum
    // does not fit into 64 bits, so the limit has to be applied without letting the addition
    // overflow.
    game.dispatch(
        AchievementCountEvent(AchievementCountEvent::GOLD, std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(model().getCurrentValue("gold"), std::numeric_limits<std::int32_t>::max());
}

// Whole numbers outside the range move to the nearer limit, 0 or the 32-bit maximum. Values that
// are not whole numbers become 0: 2.5 is not cut down to 2, and the text "12" is not read as a
// number. The real 12.0 is whole, so it counts as 12 without a correction.
TEST(AchievementStore, StoredCountersAreHeldToTheirRangeAndOnlyATrueRewardIsAClaim) {
    struct Case {
        const char* name;
        nlohmann::json stored;
        std::int32_t value;
        // Whether the warning has to name the capture counter; a warning as such is expected in
        // each case.
        bool warned;
    };
    constexpr auto MAX = std::numeric_limits<std::int32_t>::max();
    const std::vector<Case> cases = {
        {"2^64 - 1", std::numeric_limits<std::uint64_t>::max(), MAX, true},
        {"2^63", std::uint64_t{1} << 63, MAX, true},
        {"beyond 32 bits", std::int64_t{1} << 40, MAX, true},
        {"negative", -5, 0, true},
        {"the lowest int64", std::numeric_limits<std::int64_t>::min(), 0, true},
        {"a whole real", 12.0, 12, false},
        {"a text", "12", 0, true},
        {"a fraction", 2.5, 0, true},
    };
    for (const auto& c : cases) {
        // Log lines are kept statically, so those of the previous case have to go before the
        // warnings are counted.
        Logger::clearLogs();
        testing_support::TestContext game;
        // Both counters get the same bad value because their lower limits differ: 0 for capture
        // and 1 for level. Only the JSON value true is a claim; 1 and "yes" are not.
        game.stores.store("achievement").data() = {
            {"capture", c.stored},
            {"level", c.stored},
            {"reward", {{"capture1", true}, {"capture3", false}, {"capture10", 1}, {"level2", "yes"}}}};
        game.context->injector().mapSingleton<AchievementModel>();
        auto& model = game.get<AchievementModel>();
        EXPECT_EQ(model.getCurrentValue("capture"), c.value) << c.name;
        EXPECT_EQ(model.getCurrentValue("level"), std::max(c.value, 1)) << c.name;
        // One WARNING for the store (the rewards always have corrections), naming the counter if corrected.
        std::vector<std::string> warnings;
        for (const auto& line : Logger::logs()) {
            if (line.starts_with("WARNING: stored values of achievement corrected: "))
                warnings.push_back(line);
        }
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        // The spaces around the name matter: without them a corrected reward such as capture10
        // would match as well.
        EXPECT_EQ(warnings[0].find(" capture ") != std::string::npos, c.warned)
            << c.name << ": " << warnings[0];
        // The question is whether a reward is still to be had, so false means it has been claimed.
        // It is answered from the claims alone, as no rows were set here.
        EXPECT_FALSE(model.checkExistsRewardById("capture1")) << c.name;
        for (const char* unclaimed : {"capture3", "capture10", "level2"})
            EXPECT_TRUE(model.checkExistsRewardById(unclaimed)) << c.name << " " << unclaimed;
        // Saving writes back the one accepted claim and drops the other three entries.
        model.saveData();
        EXPECT_EQ(game.stores.store("achievement").data()["reward"], (nlohmann::json{{"capture1", true}}))
            << c.name;
    }
}

// A successful claim sends the payment first and then the save. A refused one sends neither and
// leaves the reward to be claimed later.
TEST_F(AchievementFixture, ClaimPaysNotifiesAndSavesAndRefusesAMeatOverflow) {
    load({{"capture", 1}});
    model().releaseReward("capture1");
    EXPECT_EQ(sent, (std::vector<std::string>{"gold 100", "save"}));
    EXPECT_FALSE(model().checkExistsRewardById("capture1"));

    // Going from level 1 to 2 unlocks level2, whose reward is 3 meat.
    model().addLevel(1);
    game.get<models::UserModel>().addFeverItem(98);
    // Forgets the payment and save of the first claim, so that the list shows only what the
    // refused one sends.
    sent.clear();
    model().releaseReward("level2");  // 98 + 3 would pass the cap of 99: nothing is claimed
    EXPECT_TRUE(model().checkExistsRewardById("level2"));
    EXPECT_TRUE(sent.empty());
}

// Expected are three groups: unlocked rows with a reward still to claim, then locked rows, then
// claimed ones. With capture at 3 and capture1 already claimed, capture3 is in the first group,
// capture10 in the second and capture1 at the end.
TEST_F(AchievementFixture, TheBookListRevealsSecretsAfterAnUnlockedSmallerRowAndGroupsByState) {
    load({{"capture", 3}, {"level", 5}, {"reward", {{"capture1", true}}}});
    std::vector<std::string> ids;
    for (const auto* listed : model().achievementList()) ids.push_back(listed->id);
    // level5 follows the unlocked level2 with a greater value: revealed; fever1 follows level5 (5 > 1):
    // hidden.
    EXPECT_EQ(ids, (std::vector<std::string>{"capture3", "level2", "level5", "capture10", "maxdamage50",
                                             "capture1"}));
}

// The last argument of the count event decides whether rows are checked at once. Without the check
// the counters move but nothing unlocks until checkAchievementAll.
TEST_F(AchievementFixture, AnUnreflectedCountWaitsForTheCheckOfAllWhichTakesGoldBeforeFever) {
    model().setAchievementData(
        {{"fever", {row("fever", 1)}}, {"gold", {row("gold", 10)}}, {"maxdamage", {row("maxdamage", 50)}}});
    std::vector<std::string> unlockedAtEachUnlock;
    // Writes down all rows unlocked so far at each event, so the list shows the order of the
    // unlocks and not merely their number.
    game.context->bus().addListener(AchievementEvent::UNLOCK, [&](const auto&) {
        std::string unlocked;
        // The ids are asked in a fixed order, so the text depends on which rows are unlocked and
        // not on when they were.
        for (const char* id : {"gold10", "fever1", "maxdamage50"})
            if (model().getAchievementById(id)->unlock)
                unlocked += std::string(unlocked.empty() ? "" : " ") + id;
        unlockedAtEachUnlock.push_back(unlocked);
    });
    for (const auto& [type, value] : {std::pair{AchievementCountEvent::GOLD, 10},
                                      {AchievementCountEvent::FEVER, 1},
                                      {AchievementCountEvent::MAXDAMAGE, 60}}) {
        game.dispatch(AchievementCountEvent(type, value, false));
    }
    EXPECT_EQ(unlocks, 0) << "a count that is not reflected only changes the counter";
    EXPECT_EQ(model().getCurrentValue("gold"), 10);
    EXPECT_EQ(model().getCurrentValue("maxdamage"), 60);

    // One call unlocks a row of each type and sends one event for each. Gold comes before fever
    // although fever stands first in the data set above and in the alphabet.
    model().checkAchievementAll();
    EXPECT_EQ(unlockedAtEachUnlock,
              (std::vector<std::string>{"gold10", "gold10 fever1", "gold10 fever1 maxdamage50"}));
}

// Two conditions must hold for the row just before a secret one: it is unlocked and its value is
// smaller. After capture5 at a count of 5 a secret 6 is shown, but 5 and 4 are not; at a count of
// 4 capture5 is still locked, so even 6 stays hidden.
TEST(AchievementBookList, ASecretRowIsRevealedOnlyRightAfterAnUnlockedRowOfASmallerValue) {
    struct Case {
        int previousValue, counter, secretValue;
        bool shown;
    };
    // The last capture row is the row before the first enemybook row in the book's order.
    for (const Case& c :
         {Case{5, 5, 6, true}, Case{5, 5, 5, false}, Case{5, 5, 4, false}, Case{5, 4, 6, false}}) {
        testing_support::TestContext game;
        game.stores.store("achievement").data() = {{"capture", c.counter}};
        game.context->injector().mapSingleton<AchievementModel>();
        auto& model = game.get<AchievementModel>();
        model.setAchievementData({{"capture", {row("capture", c.previousValue)}},
                                  {"enemybook", {row("enemybook", c.secretValue, "gold", 100, 1)}}});
        bool shown = false;
        // A hidden secret row is left out of the list altogether, so finding its type there is
        // enough.
        for (const auto* listed : model.achievementList()) shown = shown || listed->type == "enemybook";
        EXPECT_EQ(shown, c.shown) << "after capture" << c.previousValue << " at " << c.counter << ", secret "
                                  << c.secretValue;
    }
}

}  // namespace
