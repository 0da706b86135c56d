#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/tutorial/controllers/TutorialCommand.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/models/SoundModel.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "game/support/PlayerWorld.h"
#include "game/support/TestPaths.h"
#include "models/FieldDataModel.h"
#include "models/MasterDataLoader.h"
#include "models/TutorialDataModel.h"
#include "platform/sound/FakeSoundBackend.h"
#include "platform/store/MemoryLocalStore.h"
#include "platform/time/Random.h"
#include "scenes/home/controllers/HomeCommand.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/events/SwipeEvent.h"
#include "scenes/home/models/BootyModel.h"
#include "scenes/home/models/BossModel.h"
#include "scenes/home/models/EffectModel.h"
#include "scenes/home/models/EnemyLocationModel.h"
#include "scenes/home/models/EnemyModel.h"
#include "scenes/home/models/HomeCageModel.h"
#include "scenes/home/models/HomeModel.h"
#include "scenes/home/models/MeatModel.h"
#include "scenes/home/models/PlayerModel.h"

namespace testing_support {

// The home field in a headless context: the player world's master data tuned for the field (monsters
// of rarities 1 to 4 with hit points, EXP, gold and capture chances; two fields, or the shipped field
// table; the boss of every level's story), the script flags, the sound model over a silent backend, the home
// models and the home scene's global commands mapped as the game maps them, and one seeded model stream that
// every draw of the field takes, the monster table's too. The atlases of the scene are served by a fake
// loader.
//
// Until the scene's own views exist here, two listeners stand in for their mediators: the scene's
// COMPLETE starts the visit (`reset`), and every tick steps the field and sorts it as the renderer does.
class HomeFieldWorld {
  public:
    explicit HomeFieldWorld(std::uint64_t seed = 1, bool shippedFields = false) : random(seed) {
        auto& context = *world.game.context;
        auto& injector = context.injector();
        injector.mapValue<platform::RandomSource>(
            std::shared_ptr<platform::RandomSource>(std::shared_ptr<void>(), &random));
        world.game.mapService<platform::SoundBackend>(sound);
        injector.mapSingleton<models::FieldDataModel>();
        injector.mapSingleton<models::TutorialDataModel>();
        injector.mapSingleton<common::tutorial::models::TutorialModel>();
        injector.mapSingleton<core::sound::models::SoundModel>();
        namespace home = scenes::home::models;
        injector.mapSingleton<home::HomeModel>();
        injector.mapSingleton<home::PlayerModel>();
        injector.mapSingleton<home::EnemyModel>();
        injector.mapSingleton<home::EnemyLocationModel>();
        injector.mapSingleton<home::BootyModel>();
        injector.mapSingleton<home::MeatModel>();
        injector.mapSingleton<home::BossModel>();
        injector.mapSingleton<home::HomeCageModel>();
        injector.mapSingleton<home::EffectModel>();
        using scenes::home::events::HomeEvent;
        for (const auto type : {HomeEvent::INIT, HomeEvent::RESET_ENEMY}) {
            context.commandMap().mapEvent<scenes::home::controllers::HomeCommand, HomeEvent>(type);
        }
        using common::tutorial::events::TutorialEvent;
        for (const auto type :
             {TutorialEvent::READY, TutorialEvent::START, TutorialEvent::NEXT, TutorialEvent::COMPLETE}) {
            context.commandMap().mapEvent<common::tutorial::controllers::TutorialCommand, TutorialEvent>(
                type);
        }
        tuneMasterData(shippedFields);
        world.get<models::UserModel>().restoreData();
        standInForTheViews();
        // The atlases are shared by the whole program: whatever an earlier world left of them (a load still
        // waiting on its own loader) is dropped first.
        disposeAtlases();
        for (const char* atlas : ATLASES) assets.addAtlas(atlas, {{"x", 0, 0, 1, 1}});
        for (const auto& row : world.get<models::FieldDataModel>().list())
            assets.addAtlas("background_" + row.map, {{"bg_" + row.map, 0, 0, 1, 1}});
    }
    ~HomeFieldWorld() {
        disposeAtlases();
        for (const auto& row : world.get<models::FieldDataModel>().list())
            core::texture::TextureFactory::getInstance("background_" + row.map).dispose();
    }
    static void disposeAtlases() {
        for (const char* atlas : ATLASES) core::texture::TextureFactory::getInstance(atlas).dispose();
    }
    HomeFieldWorld(const HomeFieldWorld&) = delete;
    HomeFieldWorld& operator=(const HomeFieldWorld&) = delete;

    // Besides the backdrop of every field.
    static constexpr const char* ATLASES[] = {"home", "chara", "story", "figure101"};

    // Enters the home scene as the scene change does, and lets its loading finish.
    void enter() {
        dispatch(scenes::home::events::HomeEvent(scenes::home::events::HomeEvent::INIT));
        assets.settle();
    }
    // Leaves it as the home view's removal does: the save, then FINALIZE.
    void leave() {
        home().dispose();
        home().saveData();
        dispatch(scenes::home::events::HomeEvent(scenes::home::events::HomeEvent::FINALIZE));
    }
    void tick(int count = 1) { world.game.tick(count); }
    void swipe(framework::EventType type, platform::Point finger) {
        dispatch(scenes::home::events::SwipeEvent(type, finger));
    }
    void dispatch(const framework::Event& event) { world.dispatch(event); }
    template <class T>
    T& get() {
        return world.get<T>();
    }
    scenes::home::models::HomeModel& home() { return get<scenes::home::models::HomeModel>(); }
    scenes::home::models::EnemyModel& enemies() { return get<scenes::home::models::EnemyModel>(); }
    scenes::home::models::PlayerModel& players() { return get<scenes::home::models::PlayerModel>(); }
    platform::MemoryLocalStore& store(const std::string& name = "home") {
        return static_cast<platform::MemoryLocalStore&>(world.game.stores.store(name));
    }
    void completeScript(const std::string& id) {
        get<common::tutorial::models::TutorialModel>().complete(id);
    }
    // Moves the wall clock (epoch and monotonic) on, running the timers that come due.
    void advanceMs(std::int64_t ms) { world.game.advanceMs(ms); }

    // The services the context's models hold on to come first, so that they outlive the context.
    platform::Random random;
    platform::MainThreadQueue soundQueue;
    platform::FakeSoundBackend sound{soundQueue};
    FakeAssets assets;
    PlayerWorld world;
    // How many times the stand-in renderer has drawn the field.
    int drawnTicks = 0;

  private:
    void tuneMasterData(bool shippedFields) {
        auto& monsters = world.get<models::MonsterDataModel>();
        // The player world's monsters, given what the field needs; then one monster per rarer kind.
        for (auto& row : monsters.list()) tune(row, 1, 30, 5, 3, 50);
        monsters.setDataList({tuned("r201", 2, 40, 8, 6, 40), tuned("r301", 3, 60, 12, 10, 30),
                              tuned("r401", 4, 90, 20, 30, 20)});
        monsters.getDataById("boss1")->needLevel = models::MonsterDataModel::NEVER_DRAWN;
        // Of two fields, the third level's is left out: its visits draw every monster at rarity 1, without
        // a backdrop.
        world.get<models::FieldDataModel>().setDataList(
            shippedFields ? shippedFieldRows()
                          : std::vector{field("field1", "grass", 7000, 2000, 900, 100),
                                        field("field2", "sea", 10000, 0, 0, 0)});
        auto& stories = world.get<models::StoryDataModel>();
        stories.setDataList({PlayerWorld::story("story2"), PlayerWorld::story("story3")});
        for (const char* id : {"story1", "story2", "story3"}) stories.getDataById(id)->boss = "boss1";
    }
    static void tune(models::data::MonsterData& row, int rarity, int hp, int exp, int gold, double capture) {
        row.rarity = rarity;
        row.hp = hp;
        row.exp = exp;
        row.gold = gold;
        row.capture = capture;
    }
    static models::data::MonsterData tuned(const std::string& id, int rarity, int hp, int exp, int gold,
                                           double capture) {
        auto row = PlayerWorld::monster(id, 10, 0);
        tune(row, rarity, hp, exp, gold, capture);
        return row;
    }
    static std::vector<models::data::FieldData> shippedFieldRows() {
        std::ifstream file(std::filesystem::path(testAssetDir()) / "data" / "master.json");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto result = models::MasterDataLoader::read(text);
        if (!result.ok()) ADD_FAILURE() << result.report();
        return result.ok() ? std::move(result.document->field) : std::vector<models::data::FieldData>{};
    }
    static models::data::FieldData field(const std::string& id, const std::string& map, int r1, int r2,
                                         int r3, int r4) {
        models::data::FieldData row;
        row.id = id;
        row.map = map;
        row.name = "名前" + id;
        row.rarity1 = r1;
        row.rarity2 = r2;
        row.rarity3 = r3;
        row.rarity4 = r4;
        return row;
    }
    void standInForTheViews() {
        auto& bus = world.game.context->bus();
        bus.addListener(
            core::scene::events::SceneChangeEvent::COMPLETE, [this](const framework::Event& event) {
                if (static_cast<const core::scene::events::SceneChangeEvent&>(event).name() == "home")
                    home().reset();
            });
        bus.addListener(events::GameLoopEvent::UPDATE, [this](const framework::Event&) {
            home().update();
            home().getMovableList();
            ++drawnTicks;
        });
    }
};

}  // namespace testing_support
