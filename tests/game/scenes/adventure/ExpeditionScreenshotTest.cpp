#include <gtest/gtest.h>

#include <filesystem>

#include "game/scenes/adventure/ExpeditionWorld.h"
#include "game/support/TestPaths.h"
#include "platform/render/Bitmap.h"
#include "scenes/adventure/models/AdventureFieldModel.h"

namespace {

using testing_support::ExpeditionWorld;

// An expedition to the first area from the built atlases and shipped data, at four moments: the first
// banner in view over the fight, the landing of the jump with its cuts, the walk-off under the clear
// picture, and the result window. Written
// to build/expedition.png for a person to look at.
TEST(ExpeditionScreenshot, TheBannerOverTheFightTheLandingTheWalkOffAndTheResult) {
    const std::filesystem::path assets = testing_support::testAssetDir();
    if (!std::filesystem::exists(assets / "adventure_area01.atf")) GTEST_SKIP() << "the assets are not built";
    ExpeditionWorld world(ExpeditionWorld::BuiltAssets{}, 5);
    ASSERT_TRUE(world.depart("area01"));
    auto& field = world.get<scenes::adventure::models::AdventureFieldModel>();
    const int d = 40 * (world.adventure().waveNum() - 1);
    platform::Bitmap strip(4 * 640, 960, 0xFF000000);
    const int moments[] = {180, 212 + d, 491 + d};
    for (int i = 0; i < 3; ++i) {
        while (field.frame() < moments[i]) world.frames(1);
        strip.draw(world.shell.app.drawToBitmap(), 640 * i, 0);
    }
    ASSERT_TRUE(world.runToResult());
    world.frames(30);
    strip.draw(world.shell.app.drawToBitmap(), 3 * 640, 0);
    std::string error;
    ASSERT_TRUE(strip.writePng((assets.parent_path() / "expedition.png").string(), &error)) << error;
}

}  // namespace
