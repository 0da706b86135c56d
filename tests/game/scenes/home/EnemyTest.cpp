/*
 * Steps a single Enemy by hand and checks its place, state and speed after each update(). All
 * chance comes from a scripted stream, so the order in which the record draws its numbers is part
 * of what is tested: walking speed, frame delay, capture roll, then the upward pull of the flight.
 * Movement counts update() calls, while the change of picture depends on a manual clock and its
 * timers. A test makes the monster, runs one step to bring it to rest, and then hits, moves or
 * blows it away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/support/PlayerWorld.h"
#include "platform/time/Clock.h"
#include "platform/time/ScriptedRandom.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/home/models/data/Enemy.h"

namespace {

using scenes::home::models::data::Enemy;
using scenes::home::models::data::EnemyLocation;
using scenes::home::models::data::EnemyParam;
using scenes::home::models::data::EnemyState;

// One monster record over a scripted stream: its numbers from a row with centre (16, 20) and foot
// (16, 32), its frame timer on a manual clock.
struct EnemyFixture {
    // A script with a single value serves each draw, as the shaking test shows; longer scripts
    // list the draws in the order they are made.
    explicit EnemyFixture(std::vector<double> draws) : random(std::move(draws)) {}

    // With stable true the monster begins on its stand, otherwise beyond the left edge at x -50.
    // The capture rate is in percent.
    void make(int lineId, int order, bool stable, int hp = 30, double capture = 50) {
        auto row = testing_support::PlayerWorld::monster("m001", 10, 0);
        row.hp = hp;
        enemy.initialize(1'000'000'001, EnemyParam(row, capture), EnemyLocation(lineId, order), stable);
    }
    // The x of every step, with the state word where it changed.
    std::vector<std::string> trace(int steps) {
        std::vector<std::string> lines;
        // Taken before the first step, so a change made by that very step is written too, while a
        // state entered before the call, such as by damage(), is not.
        const EnemyState* last = &enemy.state();
        for (int i = 0; i < steps; ++i) {
            enemy.update();
            std::string line = std::to_string(static_cast<int>(enemy.position().x));
            if (&enemy.state() != last) line += " " + enemy.state().word();
            last = &enemy.state();
            lines.push_back(line);
        }
        return lines;
    }

    // The order of these members matters: the timers are built on the clock, and the enemy on the
    // stream and the timers, so each must exist before the next.
    platform::ScriptedRandom random;
    platform::ManualClock clock;
    platform::TimerScheduler timers{clock};
    Enemy enemy{random, timers};
};

TEST(Enemy, StandsOfTheGrid) {
    struct Case {
        int lineId, order;
        platform::Point stand;
    };
    for (const Case& c : {Case{0, 1, {200, 340}}, Case{1, 4, {0, 420}}, Case{2, 4, {-40, 500}},
                          Case{3, 2, {160, 580}}, Case{4, 3, {40, 660}}}) {
        EXPECT_EQ(Enemy::standOf(c.lineId, c.order), c.stand) << c.lineId << "/" << c.order;
    }
}

// Walking speed 10 + 20 × 0.5 = 20 pixels a tick from x -50 to the stand at x 200.
TEST(Enemy, AMonsterMadeToWalkInWaitsOffTheEdgeThenWalksToItsStand) {
    EnemyFixture f({0.5});
    f.make(2, 1, false);
    EXPECT_EQ(&f.enemy.state(), &EnemyState::WAIT);
    EXPECT_EQ(f.enemy.position(), (platform::Point{-50, 500}));
    // The first step only changes the state. Twelve full steps then reach 190, and the last is cut
    // from 20 to 10 pixels so that the monster does not overshoot; it stops and waits in that same
    // step.
    EXPECT_EQ(f.trace(15), (std::vector<std::string>{"-50 appear", "-30", "-10", "10", "30", "50", "70", "90",
                                                     "110", "130", "150", "170", "190", "200 wait", "200"}));

    EnemyFixture stable({0.5});
    stable.make(2, 1, true);
    EXPECT_EQ(stable.enemy.position(), (platform::Point{200, 500}));
    EXPECT_EQ(stable.trace(2), (std::vector<std::string>{"200 wait", "200"}));
}

TEST(Enemy, AStandingMonsterFollowsItsSlotWhenTheLineMovesUp) {
    EnemyFixture f({0.5});
    f.make(2, 3, true);
    f.trace(1);
    // Only the slot changes here; the monster notices on its next step that its stand is now at x
    // 120.
    f.enemy.location().updateOrder(2);
    // The 80 pixels are exactly four steps of 20, so it arrives without a cut step and needs one
    // more to go back to waiting.
    EXPECT_EQ(f.trace(6), (std::vector<std::string>{"40 appear", "60", "80", "100", "120", "120 wait"}));
}

// Each shaking step draws one offset: 20 × 0.75 − 10 = +5.
TEST(Enemy, AHitThatLeavesHitPointsShakesTwentyOneTicksWhereItCaughtTheMonster) {
    EnemyFixture f({0.75});
    f.make(2, 1, true);
    f.trace(1);
    f.enemy.targeted();
    f.enemy.damage(29);
    EXPECT_EQ(f.enemy.param().currentHp(), 1);
    EXPECT_EQ(&f.enemy.state(), &EnemyState::DAMAGED);
    EXPECT_FALSE(f.enemy.isTargeted()) << "a swipe can queue it again at once";
    // The offset is added to the stand at x 200 and not piled up, so the same draw gives 205 on
    // each of the 21 ticks, and the monster ends exactly where it stood.
    std::vector<std::string> expected(21, "205");
    expected.push_back("200 wait");
    EXPECT_EQ(f.trace(22), expected);
    EXPECT_TRUE(f.enemy.checkSaveTarget());
}

// A monster standing at (240, 420): its centre is 36 pixels above its feet at scale 3.
TEST(Enemy, ACapturedMonsterFliesLeftBouncesOnceAndComesDownByTheCageOnItsFiftiethStep) {
    // Walking speed, frame delay, the capture roll (0.2: 20 < 50), then zAccel 0.5 + 0.5.
    EnemyFixture f({0.5, 0.5, 0.2, 0.5});
    f.make(1, 1, true, 10, 50);
    f.trace(1);
    f.enemy.damage(10);
    EXPECT_EQ(&f.enemy.state(), &EnemyState::CAPTURED);
    // A captured monster is not to be saved as standing.
    EXPECT_FALSE(f.enemy.checkSaveTarget());
    // The position switches from the feet to the centre so that the body can turn around it: (32 -
    // 20) × 3 = 36, and 420 - 36 = 384.
    EXPECT_EQ(f.enemy.position(), (platform::Point{240, 384}));
    EXPECT_EQ(f.enemy.foot(), (platform::Point{0, 36}));
    EXPECT_EQ(f.enemy.pivot(), (platform::Point{16, 20}));
    EXPECT_FLOAT_EQ(f.enemy.speed().x, -15.6f);
    EXPECT_FLOAT_EQ(f.enemy.speed().y, 1.12f);
    float lowest = 0;
    for (int step = 1; step <= 49; ++step) {
        f.enemy.update();
        lowest = std::min(lowest, f.enemy.zPosition());
        ASSERT_TRUE(f.enemy.isAlive()) << step;
    }
    // The height is back at 0 after 49 steps but the monster still lives; the next step ends the
    // flight.
    EXPECT_NEAR(f.enemy.zPosition(), 0, 0.01);
    EXPECT_NEAR(lowest, -300, 0.01);  // 24 and 25 steps up at zAccel 1
    f.enemy.update();
    EXPECT_FALSE(f.enemy.isAlive());
    EXPECT_GT(f.enemy.speed().x, 0) << "it bounced at the left edge";
    // Fifteen steps of 15.6 lead from 240 to 6 and the 16th to -9.6, where it turns. The other 34
    // steps add 530.4, which gives 520.8.
    EXPECT_NEAR(f.enemy.position().x, 520.8, 0.01);
    // Down the screen it covers 50 × 1.12 = 56 pixels, from 384 to 440.
    EXPECT_NEAR(f.enemy.position().y, 440, 0.01);
    EXPECT_FLOAT_EQ(f.enemy.rotation(), -750);
}

TEST(Enemy, AKnockedAwayMonsterLeavesTheFieldOnTheSideItStoodAndIsNotRolledAgain) {
    // Left of x 200: to the left, gone beyond x −50 on its 18th step.
    EnemyFixture left({0.5, 0.5, 0.9, 0.5});
    left.make(2, 2, true, 10, 50);
    left.trace(1);
    left.enemy.damage(99);
    EXPECT_EQ(&left.enemy.state(), &EnemyState::DEFEATED);
    EXPECT_EQ(left.enemy.speed().x, -10);
    EXPECT_FLOAT_EQ(left.enemy.speed().y, -0.036f);
    // From x 120 at 10 pixels a step, the 17th step ends at exactly -50, which does not yet count
    // as beyond the edge.
    left.trace(17);
    EXPECT_TRUE(left.enemy.isAlive());
    left.trace(1);
    EXPECT_FALSE(left.enemy.isAlive());

    // At x 200 and right of it: over the hero to the right.
    EnemyFixture right({0.5, 0.5, 0.9, 0.5});
    // At a rate of 100 the roll would surely capture, so the defeat below can come only from
    // disableCapture().
    right.make(2, 1, true, 10, 100);
    right.trace(1);
    right.enemy.disableCapture();
    right.enemy.damage(10);
    EXPECT_EQ(&right.enemy.state(), &EnemyState::DEFEATED) << "no capture once the carnage reserved it";
    EXPECT_EQ(right.enemy.speed().x, 10);
    right.enemy.damage(10);
    EXPECT_EQ(&right.enemy.state(), &EnemyState::DEFEATED) << "a monster flying off is not rolled again";
}

TEST(Enemy, ABlownAwayMonsterStopsBeyondTheEdgeAndStaysCountedAsStanding) {
    EnemyFixture f({0.5, 0.5, 0.5});
    f.make(2, 1, true);
    f.trace(1);
    f.enemy.tempBlow();
    EXPECT_EQ(&f.enemy.state(), &EnemyState::INVOLVED);
    f.trace(60);
    EXPECT_TRUE(f.enemy.isAlive());
    // It lives on out of sight: it took no damage, so it must still be saved as a standing
    // monster.
    EXPECT_GT(f.enemy.position().x, 690);
    EXPECT_EQ(f.enemy.speed(), (platform::Point{0, 0}));
    const platform::Point stopped = f.enemy.position();
    f.trace(5);
    EXPECT_EQ(f.enemy.position(), stopped);
    EXPECT_TRUE(f.enemy.checkSaveTarget());
}

TEST(Enemy, ItsTwoFramesFlipOnTheWallClockAfterARandomFirstDelay) {
    // The first draw is the walking speed; the second sets the delay, 500 ms × 0.4 = 200 ms.
    EnemyFixture f({0.5, 0.4});  // the first flip after 200 ms
    f.make(2, 1, true);
    EXPECT_EQ(f.enemy.anime(), "m001_1");
    // Moving the clock fires nothing by itself; due timers run in advance(). No update() is
    // called, so the flips do not depend on steps.
    f.clock.advanceMs(199);
    f.timers.advance();
    EXPECT_EQ(f.enemy.anime(), "m001_1");
    f.clock.advanceMs(1);
    f.timers.advance();
    EXPECT_EQ(f.enemy.anime(), "m001_2");
    f.clock.advanceMs(500);
    f.timers.advance();
    EXPECT_EQ(f.enemy.anime(), "m001_1");
    // Disposing must stop the frame timer; otherwise the next 500 ms would flip the picture to
    // "m001_2".
    f.enemy.dispose();
    f.clock.advanceMs(500);
    f.timers.advance();
    EXPECT_EQ(f.enemy.anime(), "m001_1");
}

}  // namespace
