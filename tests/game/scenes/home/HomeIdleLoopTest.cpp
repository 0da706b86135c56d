/*
 * Plays the home field unattended for thousands of ticks, once to check its invariants and once to
 * show that a seed fixes the outcome.
 */
#include <gtest/gtest.h>

#include "game/support/HomeIdleLoop.h"

namespace {

using testing_support::HomeFieldWorld;
using testing_support::HomeIdleLoop;

// Eight minutes of idle play over three levels: the invariants hold after every tick.
TEST(HomeIdleLoop, RewardsPoolsAndSlotsStayInStepThroughSwipesFeversAndBosses) {
    HomeFieldWorld w(11);
    w.completeScript("fever001");
    w.completeScript("stage01_201");
    HomeIdleLoop loop(w, 5);
    std::size_t faults = 0;
    // 8 * 60 * 60 is 28,800 ticks, eight minutes at 60 a second. The run ends early after the tick
    // that brings the faults to five, since one broken invariant tends to repeat.
    for (int i = 0; i < 8 * 60 * 60 && faults < 5; ++i) {
        loop.step();
        for (const auto& fault : loop.check()) {
            ADD_FAILURE() << "tick " << loop.tick << ": " << fault;
            ++faults;
        }
    }
    EXPECT_GT(loop.hits, 500u);
    EXPECT_GE(loop.visits, 3) << "the boss's story was reached and the field changed";
    EXPECT_GT(w.get<models::UserModel>().exp().level(), 1);
}

// The same seeds play the same game.
TEST(HomeIdleLoop, ASeedReplaysTheField) {
    const auto play = [](std::uint64_t seed) {
        HomeFieldWorld w(seed);
        w.completeScript("fever001");
        HomeIdleLoop loop(w, 3);
        for (int i = 0; i < 3000; ++i) loop.step();
        std::string trace;
        for (const auto* enemy : w.enemies().enemyList()) {
            // Positions are cut to whole units, so the trace compares types, places, hits and gold
            // as plain text.
            trace += enemy->param().type() + std::to_string(static_cast<int>(enemy->position().x)) + ";";
        }
        return trace + std::to_string(loop.hits) + "/" + std::to_string(w.get<models::UserModel>().gold());
    };
    EXPECT_EQ(play(21), play(21));
    // Guards against a trace that ignores the seed and would be equal for all.
    EXPECT_NE(play(21), play(22));
}

}  // namespace
