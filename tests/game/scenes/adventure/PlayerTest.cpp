/*
 * Steps a Player tick by tick and compares it with tables of expected position, frame, pivot and
 * rotation. HeroRun owns the hero, its random source and the tick counter, and its callbacks file
 * sounds and attack ends under the current tick. Time only moves forward, so the rows of a table,
 * and successive tables on one run, must go by ascending tick.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/time/ScriptedRandom.h"
#include "scenes/adventure/models/data/Player.h"

namespace {

using scenes::adventure::models::data::Player;
using scenes::adventure::models::data::PlayerState;

// What the hero shows at the end of one tick.
struct HeroAt {
    int tick;
    float x, y;
    std::string frame;  // after "chara_101_"
    float pivotX, pivotY;
    // In degrees and not reduced to one turn: at 36 degrees a tick, 15 ticks after tick 310 the
    // expected value is 540.
    float rotation;
};

// Steps a hero of W passes from tick 1 and notes its sounds and the end of its attack by tick.
struct HeroRun {
    // Both callbacks capture this, so a HeroRun must stay where it was built; expectHero therefore
    // takes it by reference. Sounds are appended, so two on one tick would both show, each
    // followed by a space.
    explicit HeroRun(int waveNum) : hero(1, "chara_101", waveNum, random) {
        hero.onAttack = [this](const std::string& sound) { sounds[tick] += sound + " "; };
        hero.onCompleteAttack = [this] { completedAt.push_back(tick); };
    }
    // Raises the tick before updating, so the first update gets 1 and callbacks see the tick being
    // run. Does nothing if `last` has already been reached.
    void stepTo(int last) {
        while (tick < last) hero.update(++tick);
    }

    platform::ScriptedRandom random{{0.25}};  // every landing shake at x 338
    // Must stay declared after random: members are built in declaration order, and the hero's
    // constructor is handed that source.
    Player hero;
    int tick = 0;
    std::map<int, std::string> sounds;
    std::vector<int> completedAt;
};

// Continues from wherever the run stands. A row whose tick has already passed would be compared
// with the later state, since stepTo can't go back.
void expectHero(HeroRun& run, const std::vector<HeroAt>& trace) {
    for (const auto& at : trace) {
        run.stepTo(at.tick);
        SCOPED_TRACE("tick " + std::to_string(at.tick));
        EXPECT_NEAR(run.hero.position().x, at.x, 0.01);
        EXPECT_NEAR(run.hero.position().y, at.y, 0.01);
        EXPECT_EQ(run.hero.anime(), "chara_101_" + at.frame);
        EXPECT_EQ(run.hero.pivot(), (platform::Point{at.pivotX, at.pivotY}));
        EXPECT_NEAR(run.hero.rotation(), at.rotation, 0.01);
    }
}

TEST(AdventurePlayer, TwoPassChoreographyFollowsItsTicks) {
    HeroRun run(2);  // D = 40
    EXPECT_EQ(run.hero.position(), (platform::Point{720, 610}));
    EXPECT_EQ(run.hero.scale(), (platform::Point{4, 4}));
    EXPECT_EQ(run.hero.anime(), "chara_101_move1");
    // The factors are the easing curves at the row's tick. The dash covers 480 px in 60 ticks, so
    // tick 10 gives sin(90° * 10 / 60) = 0.258819 and x = 595.77. The fall from tick 240 to 250 is
    // half over at 245, and 0.5 to the fourth power is 0.0625. The roll rises 200 px in 20 ticks
    // on a sine, then drops on 1 - cos: tick 325 is a quarter into the drop, 1 - cos(22.5°) = 1 -
    // 0.923880, so y is about 425.2.
    expectHero(run, {
                        // entry: dash in (sine out), slow down (sine in-out), stand; walking on the spot
                        {9, 720 - 480 * 0.233445f, 610, "move1", 20, 32, 0},
                        {10, 720 - 480 * 0.258819f, 610, "move2", 20, 32, 0},
                        {30, 720 - 480 * 0.707107f, 610, "move2", 20, 32, 0},
                        {60, 240, 610, "move1", 20, 32, 0},
                        {80, 320, 610, "move1", 20, 32, 0},
                        {129, 400, 610, "move1", 20, 32, 0},
                        // passes: the 13th toggle of tick 130 gives way to the first attack frame
                        {130, 400, 610, "attack21", 20, 32, 0},
                        {140, 400, 610, "attack22", 20, 32, 0},
                        {145, 400, 610, "attack23", 20, 32, 0},
                        {150, 400, 610, "attack11", 20, 32, 0},
                        {160, 400, 610, "attack12", 20, 32, 0},
                        {165, 400, 610, "attack13", 20, 32, 0},
                        {170, 400, 610, "attack21", 20, 32, 0},
                        {200, 400, 610, "attack12", 20, 32, 0},
                        {210, 400, 610, "attack21", 20, 32, 0},
                        // jump: back a step, leap up to the left, fall, shake, hop back
                        {220, 420, 610, "attack21", 20, 32, 0},
                        {230, 340, 360, "attack11", 20, 32, 0},
                        {240, 340, 360, "attack3", 12, 25, 0},
                        {245, 340, 360 + 210 * 0.0625f, "attack3", 12, 25, 0},
                        {250, 340, 570, "attack3", 12, 25, 0},
                        {251, 338, 570, "attack3", 12, 25, 0},
                        {252, 338, 570, "attack3", 12, 25, 0},
                        {269, 338, 570, "attack3", 12, 25, 0},
                        {270, 340, 570, "attack3", 12, 25, 0},
                        {280, 340, 570, "move1", 20, 32, 0},
                        {285, 370, 520, "move2", 20, 32, 0},
                        {290, 400, 610, "move2", 20, 32, 0},
                        // rolling attack about the centre point, back on the feet at (408, 630)
                        {300, 400, 610, "attack21", 18, 27, 0},
                        {305, 400, 610 - 200 * 0.382683f, "attack21", 18, 27, 180},
                        {310, 400, 610 - 200 * 0.707107f, "attack12", 18, 27, 0},
                        {325, 400, 410 + 200 * (1 - 0.923880f), "attack12", 18, 27, 540},
                        {339, 400, 410 + 200 * (1 - 0.078459f), "attack12", 18, 27, 36},
                        {340, 408, 630, "attack12", 20, 32, 0},
                        {350, 408, 630, "attack13", 20, 32, 0},
                        {360, 408, 630, "move1", 20, 32, 0},
                        {370, 408, 630, "move2", 20, 32, 0},
                        {450, 408, 630, "move2", 20, 32, 0},
                        {600, 408, 630, "move2", 20, 32, 0},
                    });
    // Comparing the whole map also catches a sound on an unexpected tick. Each of the two passes
    // slashes twice, 20 ticks apart, then come the fall and the slash of the roll.
    EXPECT_EQ(run.sounds, (std::map<int, std::string>{{140, "se04_slash "},
                                                      {160, "se04_slash "},
                                                      {180, "se04_slash "},
                                                      {200, "se04_slash "},
                                                      {250, "se05_fall1 "},
                                                      {320, "se04_slash "}}));
    // The run went on to tick 600, so a single entry shows that the end is reported just once.
    EXPECT_EQ(run.completedAt, std::vector<int>{360});
    // States are compared by address, as shared objects rather than by value.
    EXPECT_EQ(&run.hero.state(), &PlayerState::MOVE);
    EXPECT_TRUE(run.hero.isAlive());
}

TEST(AdventurePlayer, PassesLengthenTheRunByFortyTicksEach) {
    for (const int waveNum : {3, 4}) {
        SCOPED_TRACE("W " + std::to_string(waveNum));
        HeroRun run(waveNum);
        // The first test's timeline is the case d = 40. With three passes d is 80, so the jump's
        // step back is checked at tick 260 and the attack ends at 400.
        const int d = 40 * (waveNum - 1);
        expectHero(run, {{170 + d, 400, 610, "attack21", 20, 32, 0},
                         {180 + d, 420, 610, "attack21", 20, 32, 0},
                         {260 + d, 400, 610, "attack21", 18, 27, 0},
                         {300 + d, 408, 630, "attack12", 20, 32, 0}});
        run.stepTo(500 + d);
        // Counts ticks that had a sound: two slashes per pass plus the fall and the roll's slash,
        // so 8 for three passes.
        EXPECT_EQ(run.sounds.size(), static_cast<std::size_t>(2 * waveNum + 2));
        EXPECT_EQ(run.completedAt, std::vector<int>{320 + d});
    }
}

TEST(AdventurePlayer, WalksOffToTheLeftAndCallsBackOnce) {
    HeroRun run(2);
    // Well past the end of the attack at tick 360, with the hero standing at (408, 630).
    run.stepTo(480);
    int called = 0;
    run.hero.continueWalk([&called] { ++called; });
    EXPECT_EQ(run.hero.anime(), "chara_101_move1");
    // The walk is linear, 508 px in 120 ticks from x 408 to -100, so the first tick moves it about
    // 4.23 px.
    expectHero(run, {{481, 408 - 508 / 120.0f, 630, "move1", 20, 32, 0},
                     {490, 408 - 508 * 10 / 120.0f, 630, "move2", 20, 32, 0},
                     {500, 408 - 508 * 20 / 120.0f, 630, "move1", 20, 32, 0},
                     {599, 408 - 508 * 119 / 120.0f, 630, "move2", 20, 32, 0}});
    // One tick before arrival the callback must still be waiting; it fires on tick 600, together
    // with the final position.
    EXPECT_EQ(called, 0);
    run.stepTo(600);
    EXPECT_FLOAT_EQ(run.hero.position().x, -100);
    EXPECT_EQ(called, 1);
    run.stepTo(700);
    EXPECT_EQ(called, 1);
}

TEST(AdventurePlayer, StoppedHeroStandsStill) {
    HeroRun run(2);
    // Halfway through the dash, at about x 380.6. Unstopped, the hero would reach 240 by tick 60
    // and slash from tick 140, so stepping to 200 covers both checks.
    run.stepTo(30);
    run.hero.stopAnime();
    const auto at = run.hero.position();
    run.stepTo(200);
    EXPECT_EQ(run.hero.position(), at);
    EXPECT_TRUE(run.sounds.empty());
}

}  // namespace
