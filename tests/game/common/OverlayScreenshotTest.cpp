#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/alert/event/AlertEvent.h"
#include "common/dialogue/event/DialogueEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/util/CentredText.h"
#include "core/texture/AssetLoader.h"
#include "core/texture/TextureFactory.h"
#include "game/support/ShellWorld.h"
#include "game/support/TestPaths.h"
#include "platform/loader/SystemLoader.h"
#include "platform/render/Bitmap.h"
#include "platform/text/TextField.h"

namespace {

using common::alert::event::AlertEvent;
using common::dialogue::event::DialogueEvent;
using common::indicator::events::IndicatorEvent;

// A dialogue with two buttons, an alert and the busy indicator over a plain scene, drawn from the built
// atlas "common" and font, written to build/overlays.png for a person to look at.
TEST(OverlayScreenshot, ADialogueAnAlertAndTheBusyIndicatorOverAPlainScene) {
    const std::filesystem::path assets = testing_support::testAssetDir();
    if (!std::filesystem::exists(assets / "common.atf")) GTEST_SKIP() << "the assets are not built";
    testing_support::ShellWorld world;
    platform::SystemLoader loader(assets, world.app.mainThreadQueue());
    core::texture::AssetLoader::install(std::shared_ptr<platform::Loader>(std::shared_ptr<void>(), &loader));
    world.start();
    world.run(0.5);
    ASSERT_TRUE(core::texture::TextureFactory::getInstance("common").isLoaded());

    world.showPlainScene();

    auto openDialogue = [&world] {
        auto body = std::make_shared<platform::DisplayObjectContainer>();
        body->addChild(common::util::centredText("安定した通信環境下にて\n再度お試しください。", 520, 120));
        world.dispatch(DialogueEvent(DialogueEvent::OPEN, 0, 0, "通信エラーが発生しました", body,
                                     {{"btn_cancel", nullptr}, {"btn_ok", nullptr}}));
    };
    auto openAlert = [&world] {
        world.dispatch(AlertEvent(AlertEvent::OPEN, "読み込みに失敗しました", "アプリを再起動してください"));
    };
    // Three frames side by side: the dialogue, the alert, and all three overlays at once.
    platform::Bitmap strip(3 * 640, 960, 0xFF000000);
    auto snap = [&world, &strip](int slot) {
        world.run(0.3);
        strip.draw(world.app.drawToBitmap(), slot * 640, 0);
    };
    openDialogue();
    snap(0);
    const std::uint32_t backdrop = world.app.drawToBitmap().pixel(4, 4);
    world.dispatch(DialogueEvent(DialogueEvent::CLOSE));
    openAlert();
    snap(1);
    world.dispatch(AlertEvent(AlertEvent::CLOSE));
    openDialogue();
    openAlert();
    world.dispatch(IndicatorEvent(IndicatorEvent::START));
    snap(2);

    const auto file = assets.parent_path() / "overlays.png";
    std::string error;
    ASSERT_TRUE(strip.writePng(file.string(), &error)) << error;
    // The plain scene shows through the backdrop at a fifth of its brightness.
    EXPECT_EQ(backdrop & 0xFFFFFF, 0x0C161Cu);
    core::texture::AssetLoader::install(nullptr);
}

}  // namespace
