/*
 * Steps a single Enemy by hand through its walk, knock-away, flight and exit. Movement advances
 * with each update, while the two pictures swap on timers driven by a manual clock, so either can
 * be moved without the other. The scripted random numbers fix the flight, which lets positions and
 * speeds be compared with worked-out values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/data/MonsterData.h"
#include "platform/time/Clock.h"
#include "platform/time/ScriptedRandom.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/adventure/models/data/Enemy.h"

namespace {

using scenes::adventure::models::data::Enemy;
using scenes::adventure::models::data::EnemyState;

struct EnemyWorld {
    EnemyWorld() {
        monster.id = "m001";
        // Foot and centre lie 10 px apart; at the enemy's scale of 4 that makes the 40 px by which
        // its position moves when the pivot changes.
        monster.foot = {16, 30};
        monster.center = {16, 20};
    }
    // The enemy is given this world's random source and timers, and its callback captures this, so
    // the world has to outlive it. The tests declare the world first for that reason.
    Enemy make() {
        Enemy enemy(1, monster, 0, 0, -1, random, timers);
        enemy.onDefeated = [this](const std::string& code) { defeated.push_back(code); };
        return enemy;
    }

    models::data::MonsterData monster;
    platform::ScriptedRandom random{{0}};  // slowest flight: 5 px left, 15 px up, gravity 0.5
    platform::ManualClock clock;
    // Built on the clock, which therefore has to be declared before it.
    platform::TimerScheduler timers{clock};
    std::vector<std::string> defeated;
};

TEST(AdventureEnemy, WalksToTheMiddleAndIsKnockedAwayWithoutAJump) {
    EnemyWorld world;
    Enemy enemy = world.make();
    EXPECT_EQ(enemy.position(), (platform::Point{-80, 610}));
    EXPECT_EQ(enemy.pivot(), (platform::Point{16, 30}));
    EXPECT_EQ(enemy.scale(), (platform::Point{-4, 4}));
    // Ten px a step: 39 steps from -80 end at 310, one short of the middle.
    for (int step = 1; step < 40; ++step) enemy.update();
    EXPECT_EQ(enemy.position(), (platform::Point{310, 610}));
    // States are shared objects, so identity is checked by address.
    EXPECT_EQ(&enemy.state(), &EnemyState::MOVE);
    EXPECT_TRUE(world.defeated.empty());

    enemy.update();  // the 40th step reaches x 320
    EXPECT_EQ(&enemy.state(), &EnemyState::DEFEATED);
    EXPECT_EQ(world.defeated, std::vector<std::string>{"m001"});
    EXPECT_EQ(enemy.pivot(), (platform::Point{16, 20}));
    EXPECT_EQ(enemy.position(), (platform::Point{320, 570}));  // the same picture about its centre
    // The foot is kept relative to the new pivot: 570 + 40 is still the ground line at 610.
    EXPECT_EQ(enemy.foot(), (platform::Point{0, 40}));
    EXPECT_EQ(enemy.speed(), (platform::Point{-5, -15}));
    EXPECT_EQ(enemy.countBound(), 0);
}

TEST(AdventureEnemy, FliesSpinningBouncesOffTheGroundAndLeavesPastTheLeftEdge) {
    EnemyWorld world;
    Enemy enemy = world.make();
    for (int step = 0; step < 40; ++step) enemy.update();
    for (int flight = 1; flight <= 61; ++flight) enemy.update();
    // Gravity is added before each move, so n steps sum to -15 * n + 0.25 * n * (n + 1).
    EXPECT_FLOAT_EQ(enemy.position().y, 570 - 15 * 61 + 0.25f * 61 * 62);  // 585.5, still above
    EXPECT_FLOAT_EQ(enemy.rotation(), -15 * 61);
    // The 62nd step's speed is -15 + 31 = 16. Ending 6.5 below 610, the enemy is put 6.5 above it,
    // at 603.5, and leaves with -0.8 * 16 = -12.8.
    enemy.update();  // 616.5 would be below the ground: mirrored, speed reversed and cut to 80 %
    EXPECT_FLOAT_EQ(enemy.position().y, 603.5);
    EXPECT_FLOAT_EQ(enemy.speed().y, -12.8f);
    for (int flight = 63; flight < 75; ++flight) enemy.update();
    // 74 flight steps of 5 px lead from 320 to -50, where the enemy still lives; the next one, to
    // -55, ends it.
    EXPECT_FLOAT_EQ(enemy.position().x, -50);
    EXPECT_TRUE(enemy.isAlive());
    enemy.update();
    EXPECT_FALSE(enemy.isAlive());
    // The bounce and the exit do not report the defeat a second time.
    EXPECT_EQ(world.defeated.size(), 1u);
}

TEST(AdventureEnemy, PicturesSwapOnTheWallClockUntilDisposed) {
    EnemyWorld world;
    Enemy enemy = world.make();
    EXPECT_EQ(enemy.anime(), "m001_1");
    // One millisecond before the first swap. The three advances below then stop at 999, 1499 and
    // 1999 ms, with one swap in each.
    world.clock.advanceMs(499);
    world.timers.advance();
    EXPECT_EQ(enemy.anime(), "m001_1");
    for (const char* expected : {"m001_2", "m001_1", "m001_2"}) {
        world.clock.advanceMs(500);
        world.timers.advance();
        EXPECT_EQ(enemy.anime(), expected);
    }
    enemy.dispose();
    world.clock.advanceMs(2000);
    world.timers.advance();
    EXPECT_EQ(enemy.anime(), "m001_2");
    EXPECT_EQ(world.timers.activeCount(), 0u);
}

TEST(AdventureEnemy, DamageKnocksAwayFlatAtOnce) {
    EnemyWorld world;
    Enemy enemy = world.make();
    for (int step = 0; step < 10; ++step) enemy.update();  // x 20
    enemy.damage(999);
    EXPECT_EQ(&enemy.state(), &EnemyState::DEFEATED);
    EXPECT_EQ(enemy.pivot(), (platform::Point{16, 20}));
    // The sideways speed depends on where the enemy is hit: at x 20 it is -560 / 50 = -11.2, and
    // there is no upward part.
    EXPECT_EQ(enemy.speed(), (platform::Point{-(20 + 540) / 50.0f, 0}));
    // Only reaching the middle reports a defeat; a knock by damage leaves the callback uncalled.
    EXPECT_TRUE(world.defeated.empty());
}

}  // namespace
