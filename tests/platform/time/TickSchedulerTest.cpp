/*
 * Moves a manual clock forward and counts the ticks the scheduler reports as due, for steady
 * frames, a long stall and a resync. A seeded random stream is checked as well.
 */
#include <gtest/gtest.h>

#include "platform/time/Random.h"
#include "platform/time/TickScheduler.h"

using namespace platform;

namespace {

// The last frame may pass 6000 ms: 7 ms frames end at 6006, about 360 ticks. One tick of slack
// covers the fraction still pending.
TEST(TickSchedulerTest, SixtyTicksPerSecondWhateverTheFrameRate) {
    for (int frameMs : {7, 16, 17, 33, 50}) {
        ManualClock clock;
        TickScheduler ticks(clock);
        int total = 0;
        for (int ms = 0; ms < 6000; ms += frameMs) {
            clock.advanceMs(frameMs);
            total += ticks.ticksDue();
        }
        EXPECT_NEAR(total, clock.monotonicMs() * 60 / 1000, 1) << frameMs;
        EXPECT_EQ(ticks.tickCount(), total);
    }
}

// Two seconds are worth 120 ticks, but the limit is 4. The other 116 are dropped rather than
// postponed, as the next 17 ms yield just one.
TEST(TickSchedulerTest, SlowFrameCatchesUpByAFewTicksOnly) {
    ManualClock clock;
    TickScheduler ticks(clock, 4);
    clock.advanceMs(2000);
    EXPECT_EQ(ticks.ticksDue(), 4);
    clock.advanceMs(17);
    EXPECT_EQ(ticks.ticksDue(), 1);

    clock.advanceMs(500);
    ticks.resync();  // the loop stood still: no catch-up at all
    clock.advanceMs(17);
    EXPECT_EQ(ticks.ticksDue(), 1);
}

TEST(RandomTest, SeededStreamsRepeatAndStayInUnitInterval) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 1);
        EXPECT_EQ(x, b.next());
        // Once a difference is found, `c` is no longer drawn from; `a` and `b` stay in step.
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
