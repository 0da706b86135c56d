/*
 * Renders two states of the game side by side into one picture: a script line with its speaker on
 * the left, the reward pop-up on the right. It runs with a real loader on the built assets and is
 * skipped when they are missing. The world is moved on by fixed amounts of time, so typing and
 * pop-in are at a known point when each half is drawn. Texture factories and the loader are
 * reached through static calls, so the test disposes and uninstalls them at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/achievement/views/AchievementRewardView.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/views/SceneView.h"
#include "core/texture/AssetLoader.h"
#include "core/texture/TextureFactory.h"
#include "game/support/ShellWorld.h"
#include "game/support/TestPaths.h"
#include "models/TutorialDataModel.h"
#include "platform/display/Quad.h"
#include "platform/loader/SystemLoader.h"
#include "platform/render/Bitmap.h"

namespace {

using common::tutorial::events::TutorialEvent;
using core::texture::TextureFactory;

// A script line with its speaker, typed out over a plain scene, and the reward pop-up, drawn from the
// built atlases and font, written to build/script-and-reward.png for a person to look at.
TEST(ScriptAndRewardScreenshot, AScriptLineWithItsSpeakerAndTheRewardPopUp) {
    const std::filesystem::path assets = testing_support::testAssetDir();
    if (!std::filesystem::exists(assets / "figure101.atf")) GTEST_SKIP() << "the assets are not built";
    testing_support::ShellWorld world;
    platform::SystemLoader loader(assets, world.app.mainThreadQueue());
    // The shared pointer is built on an empty owner: it points at the local loader but never
    // deletes it. The loader must therefore be uninstalled before this function returns, or the
    // pointer would dangle.
    core::texture::AssetLoader::install(std::shared_ptr<platform::Loader>(std::shared_ptr<void>(), &loader));
    world.start();
    // Loading finishes in the half second run below, not within init, so the assertion after it
    // checks the result.
    for (const char* id : {"story", "figure101"}) TextureFactory::getInstance(id).init([] {}, [] {});
    world.run(0.5);
    ASSERT_TRUE(TextureFactory::getInstance("figure101").isLoaded());

    // The scene view is the root's first child; the plain quad goes into its container and so lies
    // beneath the script and the pop-up.
    auto& scene = dynamic_cast<core::scene::views::SceneView&>(*world.root->getChildAt(0));
    auto plain = std::make_shared<platform::DisplayObjectContainer>();
    plain->addChild(std::make_shared<platform::Quad>(640, 960, 0x3C6E8C));
    scene.container().addChild(plain);

    world.get<models::TutorialDataModel>().setDataList({models::data::TutorialData::make(
        "shot_001", "chara_101_00", "ようこそ、いらっしゃいませ！\nわたしはモルヴェ。この森の案内をします。",
        "complete", "shot_001")});
    world.get<common::tutorial::models::TutorialModel>().restoreData();
    world.dispatch(TutorialEvent(TutorialEvent::START, "shot_001", true));
    world.run(1.0);  // sixty ticks: the whole line is typed

    // Two screens of 640 in one bitmap: the script is drawn at x 0 and the pop-up at x 640.
    platform::Bitmap strip(2 * 640, 960, 0xFF000000);
    // This half must be drawn before the tap, which takes the script away.
    strip.draw(world.app.drawToBitmap(), 0, 0);
    world.tap({320, 480});  // closes the script
    world.run(0.1);
    world.root->addChild(std::make_shared<common::achievement::views::AchievementRewardView>("gold", 5000));
    world.run(0.5);  // popped in, holding
    const auto reward = world.app.drawToBitmap();
    strip.draw(reward, 640, 0);

    const auto file = assets.parent_path() / "script-and-reward.png";
    std::string error;
    ASSERT_TRUE(strip.writePng(file.string(), &error)) << error;
    // Masking off the alpha byte compares colour only; the pixel lies near the corner, where only
    // the backdrop should cover the scene.
    EXPECT_NE(reward.pixel(4, 4) & 0xFFFFFF, 0x3C6E8Cu) << "the pop-up's backdrop darkens the scene";
    // Factories are kept by id and outlive the world, so they are given back here for the tests
    // that follow.
    for (const char* id : {"story", "figure101"}) TextureFactory::getInstance(id).dispose();
    core::texture::AssetLoader::install(nullptr);
}

}  // namespace
