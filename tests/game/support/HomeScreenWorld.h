#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/views/SceneView.h"
#include "core/texture/AssetLoader.h"
#include "core/texture/TextureFactory.h"
#include "events/GameLoopEvent.h"
#include "game/support/ShellWorld.h"
#include "game/support/TestPaths.h"
#include "models/AreaDataModel.h"
#include "models/AreaMonsterDataModel.h"
#include "models/FieldDataModel.h"
#include "models/MasterDataLoader.h"
#include "models/MonsterCommentDataModel.h"
#include "models/MonsterDataModel.h"
#include "models/PlayerDataModel.h"
#include "models/PlayerMessageDataModel.h"
#include "models/SettingDataModel.h"
#include "models/StoryDataModel.h"
#include "models/TutorialDataModel.h"
#include "models/UserModel.h"
#include "platform/display/SliceImage.h"
#include "platform/loader/SystemLoader.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/models/HomeModel.h"
#include "scenes/home/views/HomeView.h"

namespace testing_support {

// The game's real context with the built atlases the home screen draws from, a small master data (two
// level rows on the first field, one on the second) or the shipped one, and a record of chosen events.
// `enter` starts the home scene and shows a new home screen in the scene view, as the scene change does.
class HomeScreenWorld {
  public:
    static inline const std::vector<std::string> ATLASES = {"home", "chara", "background_stage_10100",
                                                            "background_stage_10200"};

    // With `shippedData` the game's own master data fills the tables instead of the small one.
    explicit HomeScreenWorld(bool shippedData = false)
        : _loader(testAssetDir(), shell.app.mainThreadQueue()) {
        core::texture::AssetLoader::install(
            std::shared_ptr<platform::Loader>(std::shared_ptr<void>(), &_loader));
        shell.start();
        for (const auto& id : ATLASES) core::texture::TextureFactory::getInstance(id).init([] {}, [] {});
        shell.run(0.2);
        if (shippedData) {
            loadShippedData();
        } else {
            fillSmallData();
        }
    }
    ~HomeScreenWorld() {
        leave();
        shell.context.reset();
        platform::DeferredRelease::drain();
        for (const auto& id : ATLASES) core::texture::TextureFactory::getInstance(id).dispose();
        core::texture::AssetLoader::install(nullptr);
    }
    HomeScreenWorld(const HomeScreenWorld&) = delete;
    HomeScreenWorld& operator=(const HomeScreenWorld&) = delete;

    static bool assetsBuilt() {
        return std::filesystem::exists(std::filesystem::path(testAssetDir()) / "home.atf");
    }

    // The stores as saved before the run: the "user" and "tutorial" data objects.
    void restore(const nlohmann::json& user, const nlohmann::json& tutorial = nlohmann::json::object()) {
        shell.stores.store("user").data() = user;
        shell.stores.store("tutorial").data() = tutorial;
        get<models::UserModel>().restoreData();
        get<common::tutorial::models::TutorialModel>().restoreData();
        get<scenes::home::models::HomeModel>().changeField();
    }
    // The scene's INIT (its commands and views mapped, its atlases "loaded"), then its root view.
    void enter() {
        dispatch(scenes::home::events::HomeEvent(scenes::home::events::HomeEvent::INIT));
        home = std::make_shared<scenes::home::views::HomeView>();
        sceneView().container().addChild(home);
        shell.context->flushRemoved();
    }
    void leave() {
        if (home) home->removeFromParent();
        home.reset();
        shell.context->flushRemoved();
    }

    // The name of the region of `atlas` that an image shows, among `names`; empty when none.
    static std::string faceOf(const platform::SliceImage& image, const std::vector<std::string>& names,
                              const std::string& atlas = "home") {
        for (const auto& name : names) {
            const platform::Rect region = core::texture::TextureFactory::getInstance(atlas).getRegion(name);
            if (region.x == image.region().x && region.y == image.region().y) return name;
        }
        return {};
    }
    void tap(const platform::DisplayObject& object) {
        shell.tap(ShellWorld::centreOf(object));
        shell.context->flushRemoved();
    }

    // Game ticks alone, with the one reused tick event: the display clock and the timers stand still.
    void ticks(int count) {
        for (int i = 0; i < count; ++i) shell.context->dispatch(_update);
        shell.context->flushRemoved();
    }

    // Notes every event of `type` as its type text, followed by what `describe` says of it.
    void record(framework::EventType type,
                std::function<std::string(const framework::Event&)> describe = {}) {
        shell.context->bus().addListener(type, [this, describe](const framework::Event& event) {
            sent.push_back(event.type().str() + (describe ? " " + describe(event) : ""));
        });
    }
    template <class T>
    T& get() {
        return shell.get<T>();
    }
    void dispatch(const framework::Event& event) { shell.dispatch(event); }
    core::scene::views::SceneView& sceneView() {
        return dynamic_cast<core::scene::views::SceneView&>(*shell.root->getChildAt(0));
    }

    ShellWorld shell;
    std::shared_ptr<scenes::home::views::HomeView> home;
    std::vector<std::string> sent;

  private:
    void fillSmallData() {
        get<models::SettingDataModel>().setData({20, 0.05});
        get<models::PlayerDataModel>().setDataList({
            {1, "chara_101", 100, 20, 100, 2, "", "cage01", "10100", "story1"},
            {2, "chara_101", 130, 40, 200, 2, "", "cage01", "10100", "story2"},
            {3, "chara_101", 160, 60, 300, 2, "", "cage02", "10200", "story3"},
        });
        get<models::FieldDataModel>().setDataList(
            {{"10100", "stage_10100", "はじまりの草原", "bgm003_field", 1, 0, 0, 0},
             {"10200", "stage_10100", "ふかい森", "bgm004_field", 1, 0, 0, 0}});
        models::data::AreaData gate;
        gate.id = "area1";
        gate.coolTime = 2 * 3600;
        get<models::AreaDataModel>().setDataList({gate});
    }
    void loadShippedData() {
        std::ifstream file(std::filesystem::path(testAssetDir()) / "data" / "master.json");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto result = models::MasterDataLoader::read(text);
        ASSERT_TRUE(result.ok()) << result.report();
        models::MasterDataLoader::commit(
            *result.document, {get<models::SettingDataModel>(), get<models::MonsterDataModel>(),
                               get<models::MonsterCommentDataModel>(), get<models::PlayerDataModel>(),
                               get<models::PlayerMessageDataModel>(), get<models::FieldDataModel>(),
                               get<models::AreaDataModel>(), get<models::AreaMonsterDataModel>(),
                               get<models::StoryDataModel>(), get<models::TutorialDataModel>()});
    }

    platform::SystemLoader _loader;
    ::events::GameLoopEvent _update{::events::GameLoopEvent::UPDATE};
};

}  // namespace testing_support
