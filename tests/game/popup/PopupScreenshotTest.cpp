#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/footer/events/FooterEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "core/sound/models/SoundModel.h"
#include "core/texture/AssetLoader.h"
#include "core/texture/TextureFactory.h"
#include "game/support/RecordingPush.h"
#include "game/support/ShellWorld.h"
#include "game/support/TestPaths.h"
#include "models/MasterDataLoader.h"
#include "models/UserModel.h"
#include "platform/loader/SystemLoader.h"
#include "platform/render/Bitmap.h"
#include "popup/config/events/ConfigEvent.h"
#include "popup/config/models/ConfigModel.h"
#include "popup/gate/events/GateEvent.h"
#include "popup/gate/models/GateModel.h"

namespace {

using core::texture::TextureFactory;

void loadShippedMasterData(testing_support::ShellWorld& world) {
    std::ifstream in(testing_support::sourceDir() + "/assets-src/data/master.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto result = models::MasterDataLoader::read(text.str());
    ASSERT_TRUE(result.ok()) << result.report();
    models::MasterDataLoader::commit(
        *result.document, {world.get<models::SettingDataModel>(), world.get<models::MonsterDataModel>(),
                           world.get<models::MonsterCommentDataModel>(), world.get<models::PlayerDataModel>(),
                           world.get<models::PlayerMessageDataModel>(), world.get<models::FieldDataModel>(),
                           world.get<models::AreaDataModel>(), world.get<models::AreaMonsterDataModel>(),
                           world.get<models::StoryDataModel>(), world.get<models::TutorialDataModel>()});
}

// The gate at the top of its list and scrolled to its end, and the config window, over a plain scene
// with the bars,
// drawn from the built atlases, font and master data, written to build/popups.png for a person to look
// at. The player has 400 gold at level 5, so the list shows open rows, a row short of gold and rows
// not reached yet.
TEST(PopupScreenshot, TheGateAtTheTopAndTheEndOfItsListAndTheConfigWindow) {
    const std::filesystem::path assets = testing_support::testAssetDir();
    if (!std::filesystem::exists(assets / "config.atf")) GTEST_SKIP() << "the assets are not built";
    testing_support::ShellWorld world;
    testing_support::RecordingPush push;
    world.mapService<platform::PushNotifications>(push);
    platform::SystemLoader loader(assets, world.app.mainThreadQueue());
    core::texture::AssetLoader::install(std::shared_ptr<platform::Loader>(std::shared_ptr<void>(), &loader));
    world.start();
    loadShippedMasterData(world);
    world.stores.store("user").data() = {{"exp", {{"level", 5}}}, {"gold", 400}};
    world.get<models::UserModel>().restoreData();
    world.run(0.5);

    world.showPlainScene();
    // The popups open over the home scene, which shows both bars.
    world.dispatch(common::header::events::HeaderEvent(common::header::events::HeaderEvent::SHOW));
    world.dispatch(common::footer::events::FooterEvent(common::footer::events::FooterEvent::SHOW));

    world.run(0.1);
    // A point of the footer's banner, away from its letters.
    const auto footerPixel = [&world] { return world.app.drawToBitmap().pixel(320, 900) & 0xFFFFFF; };
    const std::uint32_t footerUncovered = footerPixel();
    platform::Bitmap strip(3 * 640, 960, 0xFF000000);
    using popup::gate::events::GateEvent;
    world.dispatch(GateEvent(GateEvent::OPEN));
    world.run(0.5);
    auto& gate = world.get<popup::gate::models::GateModel>();
    ASSERT_NE(gate.view(), nullptr);
    strip.draw(world.app.drawToBitmap(), 0, 0);
    const std::uint32_t footerCovered = footerPixel();
    gate.view()->list().setScrollY(gate.view()->list().maxScrollY());
    world.frames(1);
    strip.draw(world.app.drawToBitmap(), 640, 0);
    world.dispatch(GateEvent(GateEvent::CLOSE));

    using popup::config::events::ConfigEvent;
    world.get<core::sound::models::SoundModel>().changeVolumeSE(0.8);
    world.dispatch(ConfigEvent(ConfigEvent::OPEN));
    world.run(0.5);
    ASSERT_NE(world.get<popup::config::models::ConfigModel>().view(), nullptr);
    strip.draw(world.app.drawToBitmap(), 2 * 640, 0);

    const auto file = assets.parent_path() / "popups.png";
    std::string error;
    ASSERT_TRUE(strip.writePng(file.string(), &error)) << error;
    // The backdrop lies over the bars too, halving their brightness.
    EXPECT_NEAR(static_cast<int>((footerCovered >> 8) & 0xFF),
                static_cast<int>((footerUncovered >> 8) & 0xFF) / 2, 2);
    for (const char* id : {"home", "config"}) TextureFactory::getInstance(id).dispose();
    core::texture::AssetLoader::install(nullptr);
}

}  // namespace
