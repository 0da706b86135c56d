#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "common/achievement/views/AchievementRewardMediator.h"
#include "common/achievement/views/AchievementRewardView.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "game/support/PlayedGame.h"
#include "game/support/TestContext.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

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
    // The atlas is loaded and settled before the pop-up is built, as its images come from there.
    auto& common = core::texture::TextureFactory::getInstance("common");
    common.init([] {}, [] {});
    assets.settle();
    // The view has to be mapped before it is added to the root, so that it gets its mediator on
    // being added.
    game.context->mediatorMap()
        .mapView<AchievementRewardView, common::achievement::views::AchievementRewardMediator>();
    game.context->startup();

    auto popup = std::make_shared<AchievementRewardView>("gold", 500);
    game.root->addChild(popup);
    EXPECT_FLOAT_EQ(popup->container()->alpha(), 0);
    EXPECT_TRUE(popup->background()->touchable()) << "the backdrop takes every touch while shown";
    // The times add up: at 0.25 seconds the pop-up is fully shown, at 1.25 it is still on the
    // stage and at 1.5 it is gone.
    game.advanceDisplay(0.25);
    EXPECT_FLOAT_EQ(popup->background()->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(popup->container()->alpha(), 1);
    EXPECT_FLOAT_EQ(popup->container()->scaleX(), 1);
    game.advanceDisplay(1.0);
    EXPECT_TRUE(popup->isOnStage());
    game.advanceDisplay(0.25);
    EXPECT_FALSE(popup->isOnStage());
    // The test's own pointer keeps the object alive, so it can be asked after it has left the
    // stage.
    EXPECT_TRUE(popup->isDisposed());
    common.dispose();
}

// Every reward amount of the shipped achievements shows all its digits in the game's font: the same
// glyphs as the number laid out with room to spare, on one line.
TEST(AchievementRewardView, EveryShippedRewardAmountIsDrawnWhole) {
    using testing_support::PlayedGame;
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    std::ifstream file(std::filesystem::path(testing_support::testAssetDir()) / "data" / "master.json");
    const auto master = nlohmann::json::parse(file);
    // A set, because many achievements may pay the same; each pair of type and amount is then
    // tried once.
    std::set<std::pair<std::string, int>> rewards;
    for (const auto& rows : master.at("achievement")) {
        for (const auto& row : rows) rewards.emplace(row.at("reward_type"), row.at("reward_value"));
    }
    // Guards against a loop over next to nothing, which would pass without testing much.
    ASSERT_GT(rewards.size(), 10u);
    PlayedGame game;
    game.playToFirstScene();
    for (const auto& [type, value] : rewards) {
        SCOPED_TRACE(type + " " + std::to_string(value));
        auto popup = std::make_shared<AchievementRewardView>(type, value);
        game.application->stage().addChild(popup);
        const auto& amount = *popup->amount();
        // The same number in the same font, in a field of 1000 by 100 where it surely fits. Equal
        // text bounds mean that the pop-up neither dropped nor wrapped a digit.
        const platform::TextField roomy(1000, 100, std::to_string(value), amount.fontId());
        EXPECT_EQ(amount.numLines(), 1);
        EXPECT_EQ(amount.textBounds(), roomy.textBounds());
        // Taken off at once, so that pop-ups do not pile up on the stage from one reward to the
        // next.
        popup->removeFromParent();
    }
}

}  // namespace
