/*
 * Builds timelines with TimelineBuilder, steps them one tick at a time and checks the exact tick
 * in which each effect happens. Covered are durations, chained, parallel and looped steps,
 * relative and eased tweens, callbacks that replace their own timeline, and killing. Most tests
 * record what callbacks see in a log or a variable and compare it with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "platform/time/TimelineBuilder.h"

using namespace platform;

namespace {

// Steps a tick timeline until it ends; returns the tick in which it ended (0 when it never started).
int ticksUntilFinished(Timeline& timeline, int limit = 10000) {
    for (int tick = 1; tick <= limit; ++tick) {
        timeline.step();
        if (timeline.finished()) return tick;
    }
    // Still unfinished after `limit` steps; real results start at 1. The count begins at the call,
    // so for a timeline already under way it gives the ticks that were left.
    return -1;
}

// At 60 ticks per second 0.2 s is 12 ticks. 0.01 s would be 0.6 of a tick and counts as 1, while a
// negative duration counts as 0.
TEST(TimelineTest, DurationsCountWholeTicks) {
    struct Case {
        Duration duration;
        int ticks;
    };
    const std::vector<Case> cases = {
        {Duration::seconds(0.2), 12}, {Duration::seconds(0.05), 3}, {Duration::seconds(1), 60},
        {Duration::seconds(0.01), 1}, {Duration::ticks(7), 7},      {Duration::seconds(-1), 0},
    };
    for (const auto& c : cases) {
        float x = 0;
        std::vector<float> seen;
        Timeline timeline = TimelineBuilder(TimeBase::Ticks)
                                .tween(c.duration, {to(TweenProperty::of(x), 1)})
                                .onStep([&] { seen.push_back(x); })
                                .build();
        // A step without duration still takes one tick to run: nothing can happen before the first step.
        EXPECT_EQ(ticksUntilFinished(timeline), std::max(1, c.ticks)) << c.duration.value;
        EXPECT_EQ(x, 1);
        // `seen` holds one value per tick, so the last but one is the value just before the end;
        // it exists only from two ticks up.
        if (c.ticks > 1) {
            EXPECT_LT(seen[seen.size() - 2], 1) << "target reached a tick early";
        }
    }
    // NaN must become a plain 0, as a timeline could not count towards it.
    EXPECT_EQ(Duration::seconds(std::numeric_limits<double>::quiet_NaN()).inTicks(), 0);
}

// Calls take no tick, so the wait after "first" already uses tick 1 and ends in tick 3. The
// branches start in tick 4, and the parallel step ends with its longest branch in tick 5. The
// rounds of two ticks then end in 7, 9 and 11, and "end" shares tick 11 with the last one.
TEST(TimelineTest, StepsWithoutDurationTakeEffectInTheTickWherePreviousStepEnds) {
    int tick = 0;
    std::vector<std::string> log;
    // The name is copied because the parameter is gone when the callback runs; `tick` is a
    // reference, so the callback logs the tick it runs in.
    auto mark = [&](std::string name) {
        return [&log, &tick, name] { log.push_back(name + "@" + std::to_string(tick)); };
    };
    Timeline timeline =
        TimelineBuilder(TimeBase::Ticks)
            .call(mark("first"))
            .wait(Duration::seconds(0.05))
            .call(mark("afterWait"))
            .call(mark("chained"))
            .parallel([&](TimelineBuilder& b) {
                b.serial([&](TimelineBuilder& s) { s.wait(Duration::ticks(2)).call(mark("branchA")); });
                b.serial([&](TimelineBuilder& s) { s.wait(Duration::ticks(2)).call(mark("branchB")); });
                b.serial([&](TimelineBuilder& s) { s.wait(Duration::ticks(1)).call(mark("branchC")); });
            })
            .loop(3, [&](TimelineBuilder& b) { b.wait(Duration::ticks(2)).call(mark("round")); })
            .call(mark("end"))
            .build();
    // Counts with the outer `tick`, since that is the variable the callbacks read.
    for (tick = 1; tick <= 20; ++tick) timeline.step();
    const std::vector<std::string> expected = {"first@1",   "afterWait@3", "chained@3", "branchC@4",
                                               "branchA@5", "branchB@5",   "round@7",   "round@9",
                                               "round@11",  "end@11"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(timeline.finished());
}

TEST(TimelineTest, SteppingAFinishedTimelineDoesNothing) {
    float x = 0;
    int completions = 0, steps = 0;
    Timeline timeline = TimelineBuilder(TimeBase::Ticks)
                            .tween(Duration::ticks(2), {by(TweenProperty::of(x), 10)})
                            .onStep([&] { ++steps; })
                            .onComplete([&] { ++completions; })
                            .build();
    ASSERT_EQ(ticksUntilFinished(timeline), 2);
    // Any further write by the tween would overwrite this 3, so a stray step shows up.
    x = 3;
    for (int i = 0; i < 5; ++i) timeline.step();
    EXPECT_EQ(x, 3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timeline.running());
}

// The owner of a timeline that starts its next phase from the end of the current one.
struct Phases {
    Timeline current;
    std::vector<std::string> log;

    // The first call replaces `current` while that very timeline is running it. The callbacks hold
    // `this`, so the object must stay at its address while a timeline is alive.
    void start(int phase) {
        current = TimelineBuilder(TimeBase::Ticks)
                      .wait(Duration::ticks(1))
                      .call([this, phase] {
                          log.push_back("phase" + std::to_string(phase));
                          if (phase < 3) start(phase + 1);
                      })
                      .call([this, phase] { log.push_back("late" + std::to_string(phase)); })
                      .build();
    }
};

// Ticks 1 to 3 run one phase each. Only the third is not replaced, so only its "late" call is
// reached; the remaining three steps find nothing to do.
TEST(TimelineTest, ReplacingATimelineFromItsOwnCallbackIsSafe) {
    Phases phases;
    phases.start(1);
    for (int i = 0; i < 6; ++i) phases.current.step();
    // Each replaced timeline stops at once; the new one takes its first step in the next tick.
    EXPECT_EQ(phases.log, (std::vector<std::string>{"phase1", "phase2", "phase3", "late3"}));

    // Declared before it is built, so that its own callback can replace it with an empty timeline;
    // the second call must then not run.
    Timeline dropped;
    bool ranAfterDrop = false;
    dropped = TimelineBuilder(TimeBase::Ticks)
                  .call([&] { dropped = Timeline(); })
                  .call([&] { ranAfterDrop = true; })
                  .build();
    dropped.step();
    EXPECT_FALSE(ranAfterDrop);
}

// The loop's second round starts from 15, not from 5, so `x` goes 5, 10, 15, 20, 25. The tween to
// 0 likewise starts from the 25 it finds.
TEST(TimelineTest, RelativeMovesCountFromTheValueWhenTheStepBegins) {
    double x = 5, y = 0;
    Timeline timeline =
        TimelineBuilder(TimeBase::Ticks)
            .loop(2, [&](TimelineBuilder& b) { b.tween(Duration::ticks(2), {by(TweenProperty::of(x), 10)}); })
            .tween(Duration::ticks(4), {to(TweenProperty::of(x), 0), to(TweenProperty::of(y), 8)},
                   Ease::QuadIn)
            .build();
    timeline.step();
    EXPECT_DOUBLE_EQ(x, 10);
    for (int i = 0; i < 3; ++i) timeline.step();
    EXPECT_DOUBLE_EQ(x, 25);
    timeline.step();
    timeline.step();
    // Two of four ticks are half the time, which QuadIn turns into 0.25: `y` is 2 and `x` is
    // 18.75.
    EXPECT_DOUBLE_EQ(y, 8 * 0.25);
    EXPECT_DOUBLE_EQ(x, 25 - 25 * 0.25);
    EXPECT_EQ(ticksUntilFinished(timeline), 2);
    EXPECT_DOUBLE_EQ(x, 0);
}

// `target` serves only as an identity to look up; the getter and setter work on `x`. One tick of
// ten moves it to 1, and killing leaves it there instead of jumping to the end.
TEST(TimelineTest, KilledTimelineStopsWithoutCompleting) {
    float x = 0;
    bool completed = false;
    const int target = 0;
    Timeline timeline =
        TimelineBuilder(TimeBase::Ticks)
            .tween(Duration::ticks(10), {to(TweenProperty(
                                                &target, [&] { return x; }, [&](double v) { x = float(v); }),
                                            10)})
            .onComplete([&] { completed = true; })
            .build();
    EXPECT_TRUE(timeline.hasTarget(&target));
    timeline.step();
    timeline.kill();
    timeline.step();
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(timeline.running());
}

// The first report comes after one tick, so progress starts at 0.25 rather than 0, and the last is
// exactly 1.
TEST(TimelineTest, DuringCallsBackWithEasedProgressOnEveryStep) {
    std::vector<double> progress;
    Timeline timeline = TimelineBuilder(TimeBase::Ticks)
                            .during(Duration::ticks(4), [&](double p) { progress.push_back(p); })
                            .build();
    EXPECT_EQ(ticksUntilFinished(timeline), 4);
    EXPECT_EQ(progress, (std::vector<double>{0.25, 0.5, 0.75, 1}));
}

TEST(TimelineTest, EasesStartAtZeroAndEndAtOne) {
    const Ease all[] = {Ease::Linear,   Ease::SineIn,  Ease::SineOut,   Ease::SineInOut,
                        Ease::QuadIn,   Ease::QuadOut, Ease::QuadInOut, Ease::CubicIn,
                        Ease::CubicOut, Ease::QuartIn, Ease::BackIn,    Ease::BounceOut};
    for (Ease ease : all) {
        EXPECT_NEAR(applyEase(ease, 0), 0, 1e-12) << static_cast<int>(ease);
        EXPECT_NEAR(applyEase(ease, 1), 1, 1e-12) << static_cast<int>(ease);
    }
    EXPECT_EQ(Ease::Default, Ease::Linear);
    EXPECT_DOUBLE_EQ(applyEase(Ease::QuadIn, 0.5), 0.25);
    EXPECT_DOUBLE_EQ(applyEase(Ease::CubicOut, 0.5), 0.875);
    EXPECT_DOUBLE_EQ(applyEase(Ease::SineOut, 0.5), std::sin(std::numbers::pi / 4));
    EXPECT_DOUBLE_EQ(applyEase(Ease::QuartIn, 0.5), 0.0625);
    EXPECT_LT(applyEase(Ease::BackIn, 0.3), 0);  // the pull back
    // BounceOut first touches 1 here, well before the end, and then falls back.
    EXPECT_NEAR(applyEase(Ease::BounceOut, 1 / 2.75), 1, 1e-12);
}

}  // namespace
