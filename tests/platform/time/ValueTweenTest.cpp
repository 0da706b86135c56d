/*
 * Checks that a tween is halfway at half its duration, stops at its end value and keeps returning
 * that value.
 */
#include <gtest/gtest.h>

#include "platform/time/ValueTween.h"

using namespace platform;

TEST(ValueTweenTest, FadesToTheEndAndStaysThere) {
    ValueTween fade(0.8, 0, 0.5);
    EXPECT_DOUBLE_EQ(fade.advance(0.25), 0.4);
    EXPECT_DOUBLE_EQ(fade.advance(1.0), 0);
    EXPECT_TRUE(fade.finished());
    EXPECT_DOUBLE_EQ(fade.advance(0.1), 0);
    EXPECT_DOUBLE_EQ(ValueTween(1, 0.3, 0).value(), 0.3);  // no duration: at the end at once
}
