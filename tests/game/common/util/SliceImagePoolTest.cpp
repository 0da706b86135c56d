/*
 * Takes one pool of three images through lending, returning and running empty, with each image
 * looked up by the id it was lent under.
 */
#include <gtest/gtest.h>

#include "common/util/SliceImagePool.h"
#include "platform/display/SliceImage.h"
#include "platform/render/Texture.h"

namespace {

TEST(SliceImagePool, HandsOutFromTheEndAndTakesBackToTheTop) {
    const auto texture = platform::Texture::fromBitmap(platform::Bitmap(16, 16));
    common::util::SliceImagePool pool(3, texture, {4, 4, 8, 8});
    const auto third = pool.getNewImage(7);
    const auto second = pool.getNewImage(8);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(second, third);
    EXPECT_EQ(third->region(), (platform::Rect{4, 4, 8, 8}));
    EXPECT_EQ(third->smoothing(), platform::Smoothing::Nearest);
    EXPECT_EQ(pool.getImageById(8), second);

    // Restoring unbinds the id, so 7 no longer finds anything, and puts the image ahead of the one
    // that was never lent.
    EXPECT_EQ(pool.restore(7), third);
    EXPECT_EQ(pool.getImageById(7), nullptr);
    EXPECT_EQ(pool.getNewImage(9), third) << "the image restored last goes out next";
    EXPECT_EQ(pool.getImageById(9), third);

    // Ids 8, 9 and 10 now hold all three images. Id 11 was refused, so it is bound to nothing and
    // restoring it yields null.
    const auto first = pool.getNewImage(10);
    EXPECT_EQ(pool.freeCount(), 0);
    EXPECT_EQ(pool.getNewImage(11), nullptr) << "an empty pool refuses instead of growing";
    EXPECT_EQ(pool.restore(11), nullptr);
    EXPECT_EQ(pool.size(), 3);
    EXPECT_NE(first, second);
    EXPECT_NE(first, third);
}

}  // namespace
