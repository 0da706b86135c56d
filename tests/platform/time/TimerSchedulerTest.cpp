/*
 * Drives the timers with a hand-moved clock, so each expected log entry carries an exact time.
 * Callbacks append to one shared log that a test compares whole, which checks order, count and
 * time together. Time moves in frames, so a timer runs at the first frame at or after its due
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/TimerScheduler.h"

using namespace platform;

namespace {

class TimerSchedulerTest : public ::testing::Test {
  protected:
    // Advances the clock frame by frame and runs the timers after each frame.
    void run(int ms, int frameMs = 10) {
        for (int t = 0; t < ms; t += frameMs) {
            clock.advanceMs(frameMs);
            timers.advance();
        }
    }
    std::function<void()> mark(const std::string& name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(clock.monotonicMs())); };
    }

    ManualClock clock;
    // Must be declared after clock, since members are built in declaration order and this one
    // takes the clock.
    TimerScheduler timers{clock};
    std::vector<std::string> log;
};

TEST_F(TimerSchedulerTest, OneShotAndRepeatingTimersRunOnTheirTimeEarliestFirst) {
    Timer once = timers.after(30, mark("once"));
    Timer spinner = timers.every(20, mark("spin"), 3);
    Timer late = timers.after(25, mark("late"));
    run(100);
    // late is due at 25 but runs in the frame at 30, before once, which is due at 30 although made
    // earlier.
    EXPECT_EQ(log, (std::vector<std::string>{"spin@20", "late@30", "once@30", "spin@40", "spin@60"}));
    EXPECT_EQ(timers.activeCount(), 0u);
}

TEST_F(TimerSchedulerTest, RepeatingTimerSkipsRoundsMissedWhileTheLoopStoodStill) {
    Timer spinner = timers.every(50, mark("spin"));
    clock.advanceMs(420);
    timers.advance();
    run(100);
    // The missed rounds from 50 to 400 collapse into one call, and the next stays on the old grid
    // at 450, not 470.
    EXPECT_EQ(log, (std::vector<std::string>{"spin@420", "spin@450", "spin@500"}));
}

TEST_F(TimerSchedulerTest, HandlesCancelAndCallbacksMayChangeTheTimers) {
    Timer dropped = timers.after(10, mark("dropped"));
    Timer detached = timers.after(10, mark("detached"));
    detached.detach();
    { Timer scoped = timers.after(10, mark("scoped")); }
    dropped = Timer();  // assigning cancels the old timer

    Timer victim, added, self;
    Timer killer = timers.after(20, [&] {
        log.push_back("killer");
        victim.cancel();
        added = timers.after(0, mark("added"));
    });
    victim = timers.after(20, mark("victim"));
    self = timers.every(10, [&] {
        log.push_back("self");
        self.cancel();
    });
    run(40);
    // added has no delay, yet waits for the frame after the one whose callback made it.
    EXPECT_EQ(log, (std::vector<std::string>{"detached@10", "self", "killer", "added@30"}));
    EXPECT_FALSE(self.active());
}

TEST_F(TimerSchedulerTest, HandleMayOutliveItsScheduler) {
    Timer orphan;
    {
        ManualClock otherClock;
        TimerScheduler other(otherClock);
        orphan = other.after(10, [] {});
        EXPECT_TRUE(orphan.active());
    }
    EXPECT_FALSE(orphan.active());
    orphan.cancel();
}

}  // namespace
