/*
 * Plays expedition runs tick by tick through RunWorld and compares the logged ticks of enemies,
 * effects, sounds and the treasure drop with a schedule worked out from the wave count W. Events
 * after the passes shift by d = 40 * (W - 1), the delay that the passes beyond the first add. A
 * test calls start with W, then stepTo with an absolute tick, and afterwards reads the log or the
 * models. The schedules tie the models together: an enemy is knocked away 39 ticks after it comes
 * on, and the hero's slash falls on that same tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/scenes/adventure/RunWorld.h"
#include "scenes/adventure/models/data/EnemyState.h"

namespace {

using testing_support::RunWorld;

// Takes the ticks by value, so the caller's schedule stays as it was and can be compared again.
std::vector<int> plus(std::vector<int> ticks, int d) {
    for (auto& tick : ticks) tick += d;
    return ticks;
}

// Where the enemies of a run of W passes come on and are knocked away.
std::vector<int> creationTicks(int waveNum) {
    // Two enemies per pass and two late ones. W 2 gives 101, 121, 141, 161 and, with d = 40, 211
    // and 271: six ticks, or 2 * W + 2.
    std::vector<int> ticks;
    for (int k = 0; k < waveNum; ++k) ticks.insert(ticks.end(), {101 + 40 * k, 121 + 40 * k});
    const int d = 40 * (waveNum - 1);
    ticks.insert(ticks.end(), {171 + d, 231 + d});
    std::sort(ticks.begin(), ticks.end());
    return ticks;
}

TEST(AdventureRun, EveryCaughtMonsterComesOnceAndIsKnockedAwayOnceOnSchedule) {
    for (const int waveNum : {2, 3, 4}) {
        SCOPED_TRACE("W " + std::to_string(waveNum));
        RunWorld world;
        world.start(waveNum);
        const int d = 40 * (waveNum - 1);
        world.stepTo(700);
        const auto created = creationTicks(waveNum);
        std::vector<int> enemyMade, knocked, enemyGone;
        std::vector<std::string> knockedCodes;
        for (std::size_t i = 0; i < created.size(); ++i) {
            const auto made = world.ticksOf("enemy+ " + std::to_string(i + 1));
            // Asserted, not just expected, because the next line reads the first element. Enemies
            // are numbered from 1 in the order they come on.
            ASSERT_EQ(made.size(), 1u);
            enemyMade.push_back(made[0]);
            const auto gone = world.ticksOf("enemy- " + std::to_string(i + 1));
            ASSERT_EQ(gone.size(), 1u);
            EXPECT_LT(gone[0], 460 + d);  // long gone before the walk-off
            enemyGone.push_back(gone[0]);
        }
        for (const auto& [at, line] : world.log) {
            if (line.starts_with("defeated ")) {
                knocked.push_back(at);
                // "defeated " is nine characters long, so what remains is the monster's id.
                knockedCodes.push_back(line.substr(9));
            }
        }
        EXPECT_EQ(enemyMade, created);
        // An enemy takes its first step in its creation tick and reaches the middle on its 40th,
        // hence 39 ticks later: 101 gives 140.
        EXPECT_EQ(knocked, plus(created, 39));
        std::vector<std::string> drawOrder;
        // The catch list is in draw order and may hold a kind twice, so the whole sequence is
        // compared, not a set of kinds.
        for (const auto* monster : world.catchList) drawOrder.push_back(monster->id);
        EXPECT_EQ(knockedCodes, drawOrder);
        EXPECT_TRUE(world.enemies().enemyList().empty());
        EXPECT_EQ(world.enemies().countDefeat(), 2 * waveNum + 2);
        if (waveNum == 4) {
            // With W 4, d is 120: the last enemy comes at 231 + 120 = 351 and is knocked away at
            // 351 + 39 = 390.
            EXPECT_EQ(enemyMade.back(), 351);
            EXPECT_EQ(knocked.back(), 390);
        }
    }
}

TEST(AdventureRun, EffectsComeOnTheirTicksAndAllEnd) {
    for (const int waveNum : {2, 4}) {
        SCOPED_TRACE("W " + std::to_string(waveNum));
        RunWorld world;
        world.start(waveNum);
        const int d = 40 * (waveNum - 1);
        world.stepTo(700);
        std::vector<int> slashes;
        // The pass slashes fall on the knock-away ticks: 101 + 39 = 140 and 121 + 39 = 160, then
        // 40 later for each further pass.
        for (int k = 0; k < waveNum; ++k) slashes.insert(slashes.end(), {140 + 40 * k, 160 + 40 * k});
        slashes.insert(slashes.end(), {210 + d, 210 + d, 210 + d, 210 + d, 276 + d, 278 + d, 280 + d});
        EXPECT_EQ(world.ticksOf("effect+ zuba_01"), slashes);
        // The log names the picture shown at that moment, so a slash comes as zuba_01 and goes as
        // zuba_04. It lives twelve steps, the first in its creation tick, so it goes 11 ticks
        // later. In the same way the charge's 29 steps give 28 and the flash's 20 give 19.
        EXPECT_EQ(world.ticksOf("effect- zuba_04"), plus(slashes, 11));
        EXPECT_EQ(world.ticksOf("effect+ powerup_down2"), std::vector<int>{170 + d});
        EXPECT_EQ(world.ticksOf("effect- powerup_down1"), std::vector<int>{170 + d + 28});
        EXPECT_EQ(world.ticksOf("effect+ maxpower_1"), std::vector<int>{200 + d});
        EXPECT_EQ(world.ticksOf("effect- maxpower_1"), std::vector<int>{200 + d + 19});
        EXPECT_TRUE(world.effects().effectList().empty());
        // The cuts fall on the hero's slash sounds.
        const auto sounds = world.ticksOf("se04_slash");
        // Only the 2 * W pass slashes are matched one to one with sounds; the landing has four
        // cuts on a single tick.
        for (int k = 0; k < 2 * waveNum; ++k) EXPECT_EQ(sounds[k], slashes[k]);
    }
}

TEST(AdventureRun, GroundSlowsToAStopAndTheTreasureDropsOnce) {
    RunWorld world;
    world.start(2);
    // For W 2, tick 359 is the last one at full speed.
    world.stepTo(359);
    EXPECT_EQ(world.field().scroll(), 1);
    for (int j = 1; j <= 100; ++j) {
        world.stepTo(359 + j);
        // The speed follows a quarter sine over 100 ticks: at j = 50 it is 1 - 0.7071, about
        // 0.293, and at j = 100 it is 0.
        ASSERT_NEAR(world.field().scroll(), 1 - std::sin(std::numbers::pi / 2 * j / 100.0), 1e-9)
            << "step " << j;
    }
    // Compared exactly, unlike the steps above: a tiny remainder would keep the ground creeping
    // for the rest of the run.
    EXPECT_EQ(world.field().scroll(), 0);
    // Runs far beyond the drop at 471, so that a second drop would show up in the log.
    world.stepTo(900);
    EXPECT_EQ(world.ticksOf("drop"), std::vector<int>{471});
    EXPECT_EQ(world.field().scroll(), 0);
    EXPECT_EQ(world.field().player().position(), (platform::Point{408, 630}));
}

TEST(AdventureRun, AtMostOneCreateAndOneRemoveNoticePerModelAndTick) {
    RunWorld world;
    // Both last ticks start at -1, so the first notice of each kind has no earlier one to clash
    // with.
    int creates = 0, removes = 0, lastCreateTick = -1, lastRemoveTick = -1;
    using scenes::adventure::events::EffectEvent;
    world.game.context->bus().addListener(EffectEvent::CREATE, [&](const framework::Event&) {
        EXPECT_NE(lastCreateTick, world.tick);
        lastCreateTick = world.tick;
        ++creates;
    });
    world.game.context->bus().addListener(EffectEvent::REMOVE, [&](const framework::Event&) {
        EXPECT_NE(lastRemoveTick, world.tick);
        lastRemoveTick = world.tick;
        ++removes;
        // Still readable while the notice is handled.
        for (auto& effect : world.effects().removeEffectList()) EXPECT_FALSE(effect->isAlive());
    });
    world.start(2);
    world.stepTo(600);
    // Notices are counted, not effects: W 2 makes eleven slashes, one charge and one flash,
    // thirteen effects in ten notices, because the landing's four share one. Those four also live
    // equally long, so they end in one notice too.
    EXPECT_EQ(creates, 10);  // four pass slashes, charge, flash, the landing's four at once, three rolling
    EXPECT_EQ(removes, 10);
    // The lists hold only the changes of the current tick and must be empty again once their
    // notices have been handled.
    EXPECT_TRUE(world.effects().createEffectList().empty());
    EXPECT_TRUE(world.effects().removeEffectList().empty());
}

TEST(AdventureRun, EnemiesAreListedByDepthLargerYThenLargerXFirst) {
    RunWorld world;
    world.start(3);
    bool sawTwo = false;
    for (int tick = 1; tick <= 400; ++tick) {
        world.stepTo(tick);
        const auto& list = world.enemies().enemyList();
        // Remembers that two enemies were out together at some tick; without it the order check
        // could pass with nothing to compare.
        sawTwo = sawTwo || list.size() >= 2;
        for (std::size_t i = 1; i < list.size(); ++i) {
            const auto& a = list[i - 1]->position();
            const auto& b = list[i]->position();
            // Enemies equal in both y and x are allowed in either order.
            ASSERT_TRUE(a.y > b.y || (a.y == b.y && a.x >= b.x)) << "tick " << tick;
        }
    }
    EXPECT_TRUE(sawTwo);
}

// Reading the lists (as the field view does every tick) draws nothing; the run draws the same numbers.
TEST(AdventureRun, ReadingTheRunDoesNotChangeItsDraws) {
    auto run = [](bool read) {
        // Both runs get the same seed and the same W, so reading the lists is the only difference
        // between them.
        RunWorld world(42);
        world.start(4);
        std::vector<float> xs;
        for (int tick = 1; tick <= 600; ++tick) {
            world.stepTo(tick);
            if (!read) continue;
            for (auto& enemy : world.enemies().enemyList()) xs.push_back(enemy->position().x);
            for (auto& effect : world.effects().effectList()) xs.push_back(effect->alpha());
        }
        return std::pair(world.random.draws, world.field().player().position());
    };
    const auto [readDraws, readHero] = run(true);
    const auto [plainDraws, plainHero] = run(false);
    EXPECT_EQ(readDraws, plainDraws);
    EXPECT_EQ(readHero, plainHero);
    // W 4 brings ten enemies. Asking for more than two draws apiece keeps the comparison above
    // from holding merely because hardly anything was drawn.
    EXPECT_GT(readDraws, 10 * 2);
}

TEST(AdventureRun, SecondExpeditionStartsClean) {
    RunWorld world;
    world.start(4);
    world.stepTo(380);  // mid-fight: the slow-down of W 4 has not begun, enemies and effects are out
    EXPECT_FALSE(world.enemies().enemyList().empty());
    // The slow-down moves with d as well: after tick 359 for W 2, so after 439 for W 4, and 470
    // lies inside its 100 ticks.
    world.stepTo(470);  // now it has
    EXPECT_LT(world.field().scroll(), 1);
    world.start(2);
    EXPECT_EQ(world.field().scroll(), 1);
    EXPECT_EQ(world.field().frame(), 0);
    EXPECT_TRUE(world.enemies().enemyList().empty());
    EXPECT_TRUE(world.effects().effectList().empty());
    EXPECT_EQ(world.game.timers.activeCount(), 0u);  // no frame timer of the old enemies
    world.stepTo(359);
    EXPECT_EQ(world.field().scroll(), 1);  // no old slow-down steps
    // The first run also logged "enemy+ 1" at 101, so a single entry shows that start clears the
    // log and numbers the enemies from 1 again.
    EXPECT_EQ(world.ticksOf("enemy+ 1"), std::vector<int>{101});
    EXPECT_EQ(world.ticksOf("effect+ zuba_01").front(), 140);
    world.stepTo(900);
    EXPECT_EQ(world.ticksOf("drop"), std::vector<int>{471});
}

TEST(AdventureRun, WalkOffCallsBackAfterTwoSecondsAtTheLeftEdge) {
    RunWorld world;
    world.start(2);
    int called = 0;
    // The walk is asked for from inside the drop notice at tick 471; two seconds are 120 ticks, so
    // the callback is due at 591 and not at 590.
    world.game.context->bus().addListener(
        scenes::adventure::events::TreasureEvent::DROP,
        [&](const framework::Event&) { world.field().continueWalk([&] { ++called; }); });
    world.stepTo(590);
    EXPECT_EQ(called, 0);
    world.stepTo(591);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(world.field().player().position(), (platform::Point{-100, 630}));
}

}  // namespace
