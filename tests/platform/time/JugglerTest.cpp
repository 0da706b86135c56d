/*
 * Drives a Juggler by hand with chosen frame lengths and checks when its timelines start, stop and
 * finish. The fades are linear over a float, so the value shows directly how much time a timeline
 * has received.
 */
#include <gtest/gtest.h>

#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"

using namespace platform;

namespace {

Timeline fadeTo(float& value, double target, double seconds) {
    return TimelineBuilder(TimeBase::Seconds)
        .tween(Duration::seconds(seconds), {to(TweenProperty::of(value), target)})
        .build();
}

// The callback adds the fade of `c` during the first advance, so that one gets none of the 0.5 s
// and only the following 0.25 s. `a` and `b` freeze at 0.5 once killed, which leaves one timeline.
TEST(JugglerTest, KillsByTargetAndHandleAndTakesTimelinesAddedByCallbacksNextFrame) {
    Juggler juggler;
    float a = 0, b = 0, c = 0;
    TweenHandle ha = juggler.add(fadeTo(a, 1, 1.0));
    juggler.add(fadeTo(b, 1, 1.0));
    juggler.add(TimelineBuilder(TimeBase::Seconds).call([&] { juggler.add(fadeTo(c, 1, 1.0)); }).build());
    juggler.advance(0.5);
    EXPECT_FLOAT_EQ(c, 0);
    juggler.killTweensOf(&b);
    ha.kill();
    EXPECT_FALSE(ha.running());
    juggler.advance(0.25);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.25f);
    EXPECT_EQ(juggler.size(), 1u);
}

// 1/60 has no exact binary form, so twelve frames add up to 0.2 s only within rounding; the
// twelfth must still land on exactly 1.
TEST(JugglerTest, SecondsTimelineEndsInTheFrameItsTimeIsUp) {
    Juggler juggler;
    float x = 0;
    TweenHandle handle = juggler.add(fadeTo(x, 1, 0.2));
    for (int frame = 0; frame < 12; ++frame) juggler.advance(1.0 / 60);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(handle.running());
}

// Frame lengths don't count here: three frames are three of the five ticks, so 3 of 5.
TEST(JugglerTest, TickTimelinesMoveOneTickPerFrame) {
    Juggler juggler;
    float scale = 0;
    juggler.add(TimelineBuilder(TimeBase::Ticks)
                    .tween(Duration::ticks(5), {to(TweenProperty::of(scale), 5)})
                    .build());
    for (double frame : {0.5, 0.001, 0.1}) juggler.advance(frame);
    EXPECT_FLOAT_EQ(scale, 3);
}

}  // namespace
