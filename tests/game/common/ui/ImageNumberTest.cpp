/*
 * Checks which digit each image of two number displays shows, by turning the region it draws back
 * into a digit. The fixture builds an atlas in which a region's x encodes its digit, so both tests
 * decode with one helper and differ only in origin and cell width. The atlas is loaded before a
 * display is made from it and disposed after each test, since the factory keeps it under its name.
 */
#include <gtest/gtest.h>

#include "common/ui/ImageNumber.h"
#include "common/ui/ImageNumber2.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "platform/display/SliceImage.h"

namespace {

using common::ui::ImageNumber;
using common::ui::ImageNumber2;

// Digit d of "n_" is the region at x = 10 d; the strip's cell of digit d starts at x = 3 + 22 d.
class DigitAtlas : public testing::Test {
  protected:
    void SetUp() override {
        std::vector<testing_support::FakeAssets::Region> regions;
        for (int d = 0; d < 10; ++d) regions.push_back({"n_" + std::to_string(d), 10 * d, 0, 10, 13});
        regions.push_back({"strip", 3, 20, 220, 26});
        assets.addAtlas("digits", regions, 256, 64);
        core::texture::TextureFactory::getInstance("digits").init(nullptr, nullptr);
        assets.settle();
    }
    void TearDown() override { core::texture::TextureFactory::getInstance("digits").dispose(); }

    // What image i shows: its digit, or -1 when hidden.
    static int shown(const platform::SliceImage& image, float x0, float cell) {
        // Strip digit 5 starts at x = 3 + 22 * 5 = 113, and (113 - 3) / 22 gives 5 back; the
        // single region of digit 7 gives (70 - 0) / 10 = 7.
        return image.visible() ? static_cast<int>((image.region().x - x0) / cell) : -1;
    }

    testing_support::FakeAssets assets;
};

TEST_F(DigitAtlas, ImageNumberShowsTheLastDigitsRightAlignedInTheFirstSlots) {
    ImageNumber number("digits", "n_", 20, 0xFF0000);
    ASSERT_EQ(number.numChildren(), 10u);
    const platform::SliceImage& slot3 = number.slot(3);
    EXPECT_EQ(slot3.x(), 60);
    EXPECT_EQ(slot3.pivotX(), 5);
    // Half of the 10 by 13 region with the fraction dropped: 13 / 2 gives 6.
    EXPECT_EQ(slot3.pivotY(), 6);
    EXPECT_EQ(slot3.tint(), 0xFF0000u);
    EXPECT_FLOAT_EQ(slot3.alpha(), 0.999f);
    EXPECT_FALSE(slot3.visible());

    struct Case {
        int value, digit;
        std::vector<int> slots;
    };
    // The digit count cuts from the front and pads with zeros: 1234 in 2 leaves 3 and 4, 7 in 3
    // becomes 007, and a count of 0 hides all ten slots.
    for (const Case& c :
         {Case{7, 3, {0, 0, 7, -1, -1, -1, -1, -1, -1, -1}},
          Case{1234, 2, {3, 4, -1, -1, -1, -1, -1, -1, -1, -1}},
          Case{1234567890, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}}, Case{5, 0, std::vector<int>(10, -1)}}) {
        number.update(c.value, c.digit);
        std::vector<int> slots;
        for (int i = 0; i < ImageNumber::DIGIT_MAX; ++i) slots.push_back(shown(number.slot(i), 0, 10));
        EXPECT_EQ(slots, c.slots) << c.value << " in " << c.digit;
    }
}

TEST_F(DigitAtlas, ImageNumber2CutsCellsOfTheStripZeroFilledOrFromTheLeft) {
    ImageNumber2 number("digits", "strip", 2, 22, 26, 18, 42);
    ASSERT_EQ(number.numChildren(), 2u);
    EXPECT_EQ(number.image(1).x(), 18);
    EXPECT_EQ(number.image(1).region(), (platform::Rect{3 + 22 * 2, 20, 22, 26}));

    struct Case {
        int value;
        bool fillZero;
        std::vector<int> images;
    };
    // A value too long for the two images keeps its last digits when zero-filled (123 gives 23)
    // but its first ones otherwise (12). A short one is padded to 05, or drawn as 5 with the
    // second image hidden.
    for (const Case& c : {Case{5, true, {0, 5}}, Case{5, false, {5, -1}}, Case{123, true, {2, 3}},
                          Case{123, false, {1, 2}}, Case{0, false, {0, -1}}, Case{99, false, {9, 9}}}) {
        number.update(c.value, c.fillZero);
        EXPECT_EQ((std::vector<int>{shown(number.image(0), 3, 22), shown(number.image(1), 3, 22)}), c.images)
            << c.value << (c.fillZero ? " zero-filled" : "");
    }
}

}  // namespace
