/*
 * Checks that equal seeds give equal random streams, different seeds differ somewhere, and values
 * lie in [0, 1).
 */
#include <gtest/gtest.h>

#include "platform/time/Random.h"

using namespace platform;

TEST(RandomTest, SeededStreamsRepeatAndStayInUnitInterval) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 1);
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}
