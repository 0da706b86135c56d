/*
 * Follows the hero's attack chain tick by tick: dash times, the order of the hits, the way home
 * and the damage rolls. HeroWorld prepares a field with a known force and sturdy monsters, queues
 * targets by swipe events and leaves it to the tests to run the ticks. Listeners on the game's
 * event bus note what happens at the moment it is sent, which is how the tests tie a hit or a
 * COMPLETE to a tick and to the hero's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/achievement/events/AchievementCountEvent.h"
#include "game/support/HomeFieldWorld.h"
#include "scenes/home/events/DamageEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"

namespace {

using common::achievement::events::AchievementCountEvent;
using scenes::home::events::DamageEvent;
using scenes::home::events::PlayerAttackEvent;
using scenes::home::events::SwipeEvent;
using scenes::home::models::data::Enemy;
using scenes::home::models::data::PlayerState;
using testing_support::HomeFieldWorld;

// A first visit with the hero's force at 100 and the monsters tough enough to stand every slash.
struct HeroWorld {
    // Player data and monster hit points are put in place before enter(), so the field is set up
    // from the changed rows. The single tick then starts the field before a test reads positions.
    explicit HeroWorld(std::uint64_t seed = 1) : w(seed) {
        w.get<models::PlayerDataModel>().setDataList(
            {{1, "chara_101", 100, 100, 100, 2, "", "cage01", "field1", "story1"}});
        w.get<models::UserModel>().restoreData();
        // The damage test hits the same kind of target up to 150 times; even 150 of the strongest
        // criticals make 150 * 545 = 81,750, which stays below this.
        for (auto& row : w.get<models::MonsterDataModel>().list()) row.hp = 100'000;
        w.enter();
        w.tick();
    }
    // Orders run from 1 to 4 and become indexes 0 to 3. A place without a monster stays null, and
    // the callers read the entries unchecked, so the line has to be full.
    std::vector<Enemy*> line(int lineId) {
        std::vector<Enemy*> enemies(4);
        for (Enemy* enemy : w.enemies().enemyList()) {
            if (enemy->location().lineId() == lineId) enemies[enemy->location().order() - 1] = enemy;
        }
        return enemies;
    }
    // Queues the monsters in this order with one swipe.
    void swipeAcross(const std::vector<Enemy*>& enemies) {
        // The first target opens the swipe and the rest extend it; no COMPLETE is sent, and the
        // hero sets off all the same. The point lies 30 above the monster's position.
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            w.swipe(i == 0 ? SwipeEvent::START : SwipeEvent::UPDATE,
                    {enemies[i]->position().x, enemies[i]->position().y - 30});
        }
    }
    scenes::home::models::data::Player& hero() { return *w.players().playerList().front(); }

    HomeFieldWorld w;
};

TEST(HeroChain, EachDashOfAChainIsOneTickShorterDownToTenAndTheSlashLandsOnArrival) {
    HeroWorld h;
    std::vector<Enemy*> targets;
    // Three lines of four give 12 targets, enough for the dash to reach its shortest length and
    // repeat it.
    for (int lineId : {2, 1, 3}) {
        for (Enemy* enemy : h.line(lineId)) targets.push_back(enemy);
    }
    std::vector<int> arrivals;
    std::vector<int> hitIds;
    std::vector<float> standOff;  // how far right of its target the hero stands as it slashes
    // Declared outside the loop because the listener captures it by reference and stamps each hit
    // with the tick then running.
    int tick = 0;
    h.w.world.game.context->bus().addListener(DamageEvent::ENEMY, [&](const framework::Event& e) {
        arrivals.push_back(tick);
        hitIds.push_back(static_cast<const DamageEvent&>(e).id());
        // The id was just added, so the count less one is the index of the current hit, which
        // pairs the nth hit with the nth queued target.
        standOff.push_back(h.hero().position().x - targets[hitIds.size() - 1]->position().x);
    });
    h.swipeAcross(targets);
    float highest = 0;
    for (tick = 1; tick <= 200; ++tick) {
        h.w.tick();
        // Ticks 21 to 39 are the second dash, the first one with a hop. Up is negative, so the
        // highest point is the minimum.
        if (tick > 20 && tick <= 39) highest = std::min(highest, h.hero().zPosition());
        if (tick <= 20) {
            EXPECT_EQ(h.hero().zPosition(), 0) << "the first dash stays on the ground";
        }
    }
    // The gaps between arrivals run 20, 19, 18 and so on down to 10, and the twelfth dash takes 10
    // again.
    EXPECT_EQ(arrivals, (std::vector<int>{20, 39, 57, 74, 90, 105, 119, 132, 144, 155, 165, 175}));
    ASSERT_EQ(hitIds.size(), targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(hitIds[i], targets[i]->id()) << i;
    EXPECT_NEAR(highest, -100, 2) << "the hop between two monsters";
    for (const float offset : standOff) EXPECT_NEAR(offset, 50, 0.01);
    // After the last slash: 0.2 s still, 0.2 s home, then COMPLETE and waiting at the home point.
    EXPECT_EQ(h.hero().state(), PlayerState::Wait);
    // The last hit at tick 175 plus 12 ticks of standing and 12 of walking ends at 199, just
    // inside the 200 ticks run above.
    EXPECT_EQ(h.hero().position(), (platform::Point{420, 500}));
    EXPECT_EQ(h.hero().combo(), 0);
}

TEST(HeroChain, TheWalkHomeEndsWithCompleteBeforeTheHeroWaits) {
    HeroWorld h;
    // Starts at a state the final check rejects, so the test also fails if COMPLETE is never sent.
    PlayerState stateAtComplete = PlayerState::Attack;
    int completeTick = 0, tick = 0;
    h.w.world.game.context->bus().addListener(PlayerAttackEvent::COMPLETE, [&](const framework::Event&) {
        // Read while the event is being sent; after the tick the hero would already be waiting.
        stateAtComplete = h.hero().state();
        completeTick = tick;
    });
    h.swipeAcross({h.line(2)[0]});
    for (tick = 1; tick <= 60; ++tick) h.w.tick();
    // First dash 20 ticks, then 0.2 s still and 0.2 s on the way home, each 12 ticks at 60 a
    // second.
    EXPECT_EQ(completeTick, 20 + 12 + 12);
    EXPECT_EQ(stateAtComplete, PlayerState::Retreat);
}

// Force 100: 90 to 109, or five times that for the 5 % of critical hits; each slash counts its damage
// twice and a critical once more, in that order.
TEST(HeroChain, DamageRollsAroundTheForceAndCriticalsDealFiveTimesAsMuch) {
    HeroWorld h(3);
    std::vector<std::string> counts;
    int slashes = 0, criticals = 0;
    auto& bus = h.w.world.game.context->bus();
    bus.addListener(DamageEvent::ENEMY, [&](const framework::Event& e) {
        const auto& damage = static_cast<const DamageEvent&>(e);
        ++slashes;
        if (damage.isCritical()) {
            ++criticals;
            // The factor five is applied to the rolled value, so the limits are 5 * 90 = 450 and 5
            // * 109 = 545 and the result divides by five.
            EXPECT_EQ(damage.value() % 5, 0);
            EXPECT_GE(damage.value(), 450);
            EXPECT_LE(damage.value(), 545);
        } else {
            EXPECT_GE(damage.value(), 90);
            EXPECT_LE(damage.value(), 109);
        }
        // The marker goes into the same list as the achievement events, so their order relative to
        // the hit can be read off afterwards.
        counts.push_back(damage.isCritical() ? "hit!" : "hit");
    });
    for (const auto type :
         {AchievementCountEvent::DAMAGE, AchievementCountEvent::MAXDAMAGE, AchievementCountEvent::CRITICAL}) {
        bus.addListener(type, [&counts](const framework::Event& e) { counts.push_back(e.type().str()); });
    }
    // Five targets take 20 + 19 + 18 + 17 + 16 = 90 ticks and the return 24 more, so after 140
    // ticks the hero is home and the next round starts a new chain. 150 rounds of five make the
    // 750 slashes.
    for (int round = 0; round < 150; ++round) {
        std::vector<Enemy*> targets;
        for (int lineId : {2, 1, 3, 0, 4}) targets.push_back(h.line(lineId)[0]);
        h.swipeAcross(targets);
        h.w.tick(140);
    }
    EXPECT_EQ(slashes, 750);
    // Five percent of 750 is 37.5; the margin admits 19 to 56 criticals.
    EXPECT_NEAR(static_cast<double>(criticals) / slashes, 0.05, 0.025);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // After a marker come damage, maxdamage and, for a critical, critical, at offsets 1, 2 and
        // 3.
        if (counts[i] == "hit") {
            EXPECT_EQ(counts[i + 1], "common.achievement.events.AchievementCountEvent.damage");
            EXPECT_EQ(counts[i + 2], "common.achievement.events.AchievementCountEvent.maxdamage");
        } else if (counts[i] == "hit!") {
            EXPECT_EQ(counts[i + 3], "common.achievement.events.AchievementCountEvent.critical");
        }
    }
}

}  // namespace
