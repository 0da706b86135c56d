#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameSceneTable.h"
#include "Logger.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/scene/views/SceneView.h"
#include "core/texture/AssetLoader.h"
#include "core/texture/TextureFactory.h"
#include "game/support/ShellWorld.h"
#include "game/support/TestPaths.h"
#include "models/MasterDataLoader.h"
#include "platform/loader/SystemLoader.h"
#include "platform/render/Bitmap.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/cage/models/CageFieldModel.h"
#include "scenes/cage/views/CageView.h"

namespace {

using core::texture::TextureFactory;

// The cage scene drawn from the built atlases, font and master data, with `kinds` of the shipped
// monsters caught, a few seconds after it opened and right after a tap on one of them. The log holds
// what the cage scene logged.
platform::Bitmap cageWithKinds(const std::filesystem::path& assets, int kinds) {
    testing_support::ShellWorld world;
    platform::SystemLoader loader(assets, world.app.mainThreadQueue());
    core::texture::AssetLoader::install(std::shared_ptr<platform::Loader>(std::shared_ptr<void>(), &loader));
    world.start([&world, &assets] {
        world.context->injector().mapValue(std::make_shared<core::scene::SceneTable>(
            std::vector<core::scene::SceneRow>{*GameSceneTable().find(core::scene::SceneConst::CAGE)}));
        std::ifstream file(assets / "data" / "master.json");
        std::stringstream text;
        text << file.rdbuf();
        auto read = models::MasterDataLoader::read(text.str());
        ASSERT_TRUE(read.ok()) << read.report();
        models::MasterDataLoader::commit(
            *read.document,
            {world.get<models::SettingDataModel>(), world.get<models::MonsterDataModel>(),
             world.get<models::MonsterCommentDataModel>(), world.get<models::PlayerDataModel>(),
             world.get<models::PlayerMessageDataModel>(), world.get<models::FieldDataModel>(),
             world.get<models::AreaDataModel>(), world.get<models::AreaMonsterDataModel>(),
             world.get<models::StoryDataModel>(), world.get<models::TutorialDataModel>()});
    });
    const auto& monsters = world.get<models::MonsterDataModel>().list();
    for (int i = 0; i < kinds && i < static_cast<int>(monsters.size()); ++i) {
        world.dispatch(scenes::cage::events::CageMonsterEvent(
            scenes::cage::events::CageMonsterEvent::REGISTER, monsters[i].id, 1, false));
    }
    TextureFactory::getInstance("chara").init([] {}, [] {});  // left loaded by the home field
    world.run(0.2);
    Logger::clearLogs();  // from the cage on
    world.dispatch(core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::START,
                                                         core::scene::SceneConst::CAGE));
    world.run(4);  // some of them have set off
    const auto& field = world.get<scenes::cage::models::CageFieldModel>().monsterList();
    const auto feet = field.empty() ? platform::Point{320, 500} : field.front()->position();
    world.tap({feet.x, feet.y - 10});
    world.run(0.3);  // up in its first hop, its balloon over it
    auto picture = world.app.drawToBitmap();
    for (const char* id : {"cage", "background_event", "chara"}) TextureFactory::getInstance(id).dispose();
    core::texture::AssetLoader::install(nullptr);
    return picture;
}

// Writes build/cage-few.png and build/cage-many.png for a person to look at; every kind is drawn.
TEST(CageScreenshot, AFewKindsAndEveryKind) {
    const std::filesystem::path assets = testing_support::testAssetDir();
    if (!std::filesystem::exists(assets / "cage.atf")) GTEST_SKIP() << "the assets are not built";
    for (const auto& [kinds, name] : {std::pair{5, "cage-few.png"}, std::pair{1000, "cage-many.png"}}) {
        const auto picture = cageWithKinds(assets, kinds);
        for (const auto& line : Logger::logs()) EXPECT_NE(line.rfind("ERROR:", 0), 0u) << line;
        std::string error;
        ASSERT_TRUE(picture.writePng((assets.parent_path() / name).string(), &error)) << error;
        EXPECT_NE(picture.pixel(320, 500), 0xFF000000u) << "the scene is shown, not the cover";
    }
}

}  // namespace
