/*
 * Checks how ScreenUtil fits a design screen into a device: the scale, the centring offset, and
 * the sizes and centres it reports. Its values are static, so init has to run before the getters,
 * and what one test sets stays for the next. The table of devices runs the same checks once per
 * row.
 */
#include <gtest/gtest.h>

#include "IllegalOperationError.h"
#include "ScreenUtil.h"

namespace {

struct Letterbox {
    int deviceWidth, deviceHeight;
    double scale;
    float offsetX, offsetY;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Letterbox's namespace;
// failures then name the device size instead of raw bytes.
void PrintTo(const Letterbox& c, std::ostream* os) {
    *os << c.deviceWidth << "x" << c.deviceHeight;
}

class ScreenUtilLetterbox : public testing::TestWithParam<Letterbox> {};

TEST_P(ScreenUtilLetterbox, ScalesToFitAndCentresWithHalvesRoundedUp) {
    const Letterbox& c = GetParam();
    ScreenUtil::init(c.deviceWidth, c.deviceHeight, 640, 960);
    EXPECT_DOUBLE_EQ(ScreenUtil::scale(), c.scale);
    EXPECT_EQ(ScreenUtil::offset(), (platform::Point{c.offsetX, c.offsetY}));
    EXPECT_EQ(ScreenUtil::deviceSize(), (platform::Rect{0, 0, float(c.deviceWidth), float(c.deviceHeight)}));
    EXPECT_EQ(ScreenUtil::size(), (platform::Rect{0, 0, 640, 960}));
    EXPECT_EQ(ScreenUtil::center(), (platform::Point{320, 480}));
}

// For 750x1334 the smaller ratio wins, 750 / 640 = 1.171875: the design height becomes 1125, and
// half of the 209 left over, 104.5, rounds up to 105.
INSTANTIATE_TEST_SUITE_P(Devices, ScreenUtilLetterbox,
                         testing::Values(Letterbox{640, 960, 1, 0, 0}, Letterbox{320, 480, 0.5, 0, 0},
                                         Letterbox{750, 1334, 1.171875, 0, 105},
                                         Letterbox{640, 1136, 1, 0, 88},
                                         Letterbox{1536, 2048, 2048.0 / 960, 85, 0},
                                         Letterbox{768, 1024, 1024.0 / 960, 43, 0}));

TEST(ScreenUtil, GameSizeStaysTheDesignScreenWhateverInitIsGiven) {
    ScreenUtil::init(1000, 500, 320, 240);
    EXPECT_EQ(ScreenUtil::size(), (platform::Rect{0, 0, 320, 240}));
    EXPECT_EQ(ScreenUtil::center(), (platform::Point{160, 120}));
    EXPECT_EQ(ScreenUtil::gameSize(), (platform::Rect{0, 0, 640, 960}));
    EXPECT_EQ(ScreenUtil::gameCenter(), (platform::Point{320, 480}));
    EXPECT_THROW(ScreenUtil(), IllegalOperationError);
    // Puts the shared state back to scale 1 with no offset for tests that run later in this
    // process.
    ScreenUtil::init(640, 960, 640, 960);
}

}  // namespace
