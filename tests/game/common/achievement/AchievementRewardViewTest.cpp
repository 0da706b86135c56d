#include <gtest/gtest.h>

#include "common/achievement/views/AchievementRewardMediator.h"
#include "common/achievement/views/AchievementRewardView.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "game/support/TestContext.h"
#include "platform/display/SliceImage.h"

namespace {

using common::achievement::views::AchievementRewardView;

TEST(AchievementRewardView, PopsInHoldsAndRemovesItselfAfterOneAndAHalfSeconds) {
    testing_support::FakeAssets assets;
    testing_support::TestContext game;
    assets.addAtlas("common", {{"black", 0, 0, 4, 4},
                               {"back_title", 0, 0, 20, 8},
                               {"title_reward", 0, 0, 16, 6},
                               {"window_reward", 0, 0, 40, 30},
                               {"goldbag2", 0, 0, 8, 8},
                               {"gold", 0, 0, 4, 4}});
    auto& common = core::texture::TextureFactory::getInstance("common");
    common.init([] {}, [] {});
    assets.settle();
    game.context->mediatorMap()
        .mapView<AchievementRewardView, common::achievement::views::AchievementRewardMediator>();
    game.context->startup();

    auto popup = std::make_shared<AchievementRewardView>("gold", 500);
    game.root->addChild(popup);
    EXPECT_FLOAT_EQ(popup->container()->alpha(), 0);
    EXPECT_TRUE(popup->background()->touchable()) << "the backdrop takes every touch while shown";
    game.advanceDisplay(0.25);
    EXPECT_FLOAT_EQ(popup->background()->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(popup->container()->alpha(), 1);
    EXPECT_FLOAT_EQ(popup->container()->scaleX(), 1);
    game.advanceDisplay(1.0);
    EXPECT_TRUE(popup->isOnStage());
    game.advanceDisplay(0.25);
    EXPECT_FALSE(popup->isOnStage());
    EXPECT_TRUE(popup->isDisposed());
    common.dispose();
}

}  // namespace
