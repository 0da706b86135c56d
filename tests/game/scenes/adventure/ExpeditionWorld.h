/*
 * Builds a playable game on its title screen, fills it with assets and master data, and gives
 * tests short ways to send the player off, run frames and look at views and models. The random
 * source and the assets are set before the title is shown, the master data and the gold follow,
 * and the listeners come last, so `sent` starts empty. Most calls pass through to the TitleWorld
 * it owns. Texture factories outlive a world, so its destructor disposes of those it used.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "events/GameDataEvent.h"
#include "game/support/TestPaths.h"
#include "game/support/TitleWorld.h"
#include "models/AreaDataModel.h"
#include "models/AreaMonsterDataModel.h"
#include "models/MasterDataLoader.h"
#include "models/MonsterDataModel.h"
#include "models/UserModel.h"
#include "scenes/adventure/events/AdventureAreaEvent.h"
#include "scenes/adventure/events/FirstCatchEvent.h"
#include "scenes/adventure/models/AdventureFieldModel.h"
#include "scenes/adventure/models/AdventureModel.h"
#include "scenes/adventure/views/AdventureView.h"
#include "scenes/adventure/views/FieldView.h"
#include "scenes/adventure/views/FirstCatchView.h"
#include "scenes/adventure/views/ResultView.h"

namespace testing_support {

// The game's real context on its title screen with a small expedition master data and stand-in atlases
// for the expedition ("adventure", "adventure_a1", "chara", the banner's and the box's regions of
// "common"), ready to be sent on an expedition the way the gate sends it. Scene changes, sounds, saves
// and banner notices are noted in order in `sent` ("scene home", "se se01_get", "save", "open m1",
// "close").
class ExpeditionWorld {
  public:
    using AdventureModel = scenes::adventure::models::AdventureModel;

    // Three kinds in area "a1" (m3's attribute has no icon); "empty" has no monster, "dear" costs
    // more than the player has, and "near" costs all of it and cools down for the shortest time.
    static constexpr std::int64_t GOLD = 1000;
    // Paying for "a1" leaves 700 of the 1000 coins.
    static constexpr int COST = 300;
    // In seconds, as the area data holds it; the user model reports the remaining time in
    // milliseconds.
    static constexpr int COOL_TIME = 600;
    static constexpr int SHORT_COOL_TIME = 60;

    // With the built atlases, font and shipped master data instead of the stand-ins, for pictures a
    // person looks at.
    struct BuiltAssets {};

    explicit ExpeditionWorld(std::uint64_t seed = 1) : ExpeditionWorld(seed, false) {}
    // The empty tag type selects this constructor, so a test says in words that it wants the built
    // assets instead of passing a bare true.
    ExpeditionWorld(BuiltAssets, std::uint64_t seed) : ExpeditionWorld(seed, true) {}

    ExpeditionWorld(std::uint64_t seed, bool builtAssets) {
        // Replaced before anything is shown, so that the same seed gives the same draws in the
        // whole world.
        shell.random = platform::Random(seed);
        if (builtAssets) {
            addBuiltAssets();
        } else {
            addAtlases();
        }
        title.showTitle();
        // The home scene has loaded the characters before any expedition.
        core::texture::TextureFactory::getInstance("chara").init([] {}, [] {});
        frames(1);
        if (builtAssets) {
            loadShippedMasterData();
        } else {
            fillMasterData();
        }
        // The user's data is declared loaded only once the master data is in place, and the gold
        // is given after that.
        get<models::UserModel>().completeLoadData();
        get<models::UserModel>().addGold(GOLD, false);
        // Listening starts after the set-up, so whatever it sends is not noted and a test can
        // expect exactly one "save".
        listen();
    }

    // The factories are found by name and shared by the whole process; left alone, they would hand
    // this world's atlases to the next one. The title is still alive here, as members are
    // destroyed after this body.
    ~ExpeditionWorld() {
        for (const char* id : {"chara", "adventure", "adventure_a1"})
            core::texture::TextureFactory::getInstance(id).dispose();
    }
    // A copy would be wrong twice: the listeners hold this world's address, and `shell` refers
    // into its own `title`.
    ExpeditionWorld(const ExpeditionWorld&) = delete;
    ExpeditionWorld& operator=(const ExpeditionWorld&) = delete;

    template <class T>
    T& get() {
        return title.get<T>();
    }
    // Listeners run in the same context as the game, so an event sent here reaches the models as
    // if the game had sent it.
    void dispatch(const framework::Event& event) { title.dispatch(event); }
    AdventureModel& adventure() { return get<AdventureModel>(); }
    // Gives the model's own record, so a test can set count and unlock before depart. The id must
    // be in the master data, as the result is dereferenced at once.
    models::data::MonsterData& monster(const std::string& id) {
        return *get<models::MonsterDataModel>().getDataById(id);
    }

    // The gate's way in: the area, then the scene change; runs until the scene's root is shown.
    bool depart(const std::string& area = "a1") {
        using core::scene::events::SceneChangeEvent;
        // The area has to be chosen before the scene starts, because the settlement takes place
        // while the scene is being set up.
        dispatch(scenes::adventure::events::AdventureAreaEvent(
            scenes::adventure::events::AdventureAreaEvent::SELECT, area));
        dispatch(SceneChangeEvent(SceneChangeEvent::START, "adventure"));
        // Waits at most 120 frames and then answers false. True only means that the root was
        // shown: a refused expedition gets that far too.
        for (int i = 0; i < 120 && !shown<scenes::adventure::views::AdventureView>(); ++i) frames(1);
        return shown<scenes::adventure::views::AdventureView>() != nullptr;
    }
    void frames(int count) { title.frames(count); }
    template <class View>
    View* shown() const {
        return title.shown<View>();
    }
    std::size_t count(const std::string& line) const {
        // Compares whole lines, so "open m1" does not count a line such as "open m10".
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), line));
    }
    // Runs until the result window takes touches.
    scenes::adventure::views::ResultView* runToResult(int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            auto* result = shown<scenes::adventure::views::ResultView>();
            // The window is visible before it is usable, so being shown is not enough to stop
            // here.
            if (result && result->touchable()) return result;
            frames(1);
        }
        // Null when the window did not become usable within the limit; callers assert on it.
        return nullptr;
    }

    TitleWorld title;
    // Bound to a part of `title`, so it has to be declared after it.
    ShellWorld& shell = title.shell;
    std::vector<std::string> sent;

  private:
    // Leaves count and unlock at their defaults: a fresh kind counts as never caught.
    static models::data::MonsterData row(const std::string& id, int attr) {
        models::data::MonsterData monster;
        monster.id = id;
        monster.name = "名前" + id;
        monster.attr = attr;
        monster.foot = {8, 16};
        monster.center = {8, 8};
        monster.book = 1;
        return monster;
    }
    static models::data::AreaData area(const std::string& id, int cost, int coolTime = COOL_TIME) {
        models::data::AreaData area;
        area.id = id;
        // All areas share one map, so the single atlas "adventure_a1" serves each of them.
        area.map = "a1";
        area.name = "エリア" + id;
        area.cost = cost;
        area.coolTime = coolTime;
        return area;
    }
    void fillMasterData() {
        get<models::MonsterDataModel>().setDataList({row("m1", 1), row("m2", 2), row("m3", 9)});
        // "empty" costs nothing, so its refusal can only come from the lack of monsters.
        get<models::AreaDataModel>().setDataList(
            {area("a1", COST), area("empty", 0), area("dear", 5000), area("near", GOLD, SHORT_COOL_TIME)});
        // Monster, area and a number for the draw. "empty" has just one row, with 0, which leaves
        // nothing to catch. "dear" has no row at all and is still refused for its price, so the
        // cost is judged first.
        get<models::AreaMonsterDataModel>().setDataList(
            {{"m1", "a1", 3}, {"m2", "a1", 1}, {"m3", "a1", 2}, {"m1", "empty", 0}, {"m2", "near", 1}});
    }
    void addBuiltAssets() {
        const std::filesystem::path root = testAssetDir();
        for (const char* file : {"common.atf", "common.xml", "chara.atf", "chara.xml", "adventure.atf",
                                 "adventure.xml", "adventure_area01.atf", "adventure_area01.xml",
                                 "fonts/DotGothic24.png", "fonts/DotGothic24.fnt"}) {
            // Read as binary, since the atlases and the font picture are not text and must arrive
            // byte for byte.
            std::ifstream in(root / file, std::ios::binary);
            shell.assets.loader.set(file, std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    void loadShippedMasterData() {
        std::ifstream in(std::filesystem::path(testAssetDir()) / "data/master.json");
        auto result = models::MasterDataLoader::read(std::string(std::istreambuf_iterator<char>(in), {}));
        // Stops the test with the loader's own report before anything is committed, so the models
        // are not filled from data that failed to load.
        if (!result.ok()) throw std::runtime_error(result.report());
        models::MasterDataLoader::commit(
            *result.document, {get<models::SettingDataModel>(), get<models::MonsterDataModel>(),
                               get<models::MonsterCommentDataModel>(), get<models::PlayerDataModel>(),
                               get<models::PlayerMessageDataModel>(), get<models::FieldDataModel>(),
                               get<models::AreaDataModel>(), get<models::AreaMonsterDataModel>(),
                               get<models::StoryDataModel>(), get<models::TutorialDataModel>()});
    }
    void addAtlases() {
        using Region = FakeAssets::Region;
        // Starts from the regions the shell already uses in "common", because the title screen
        // needs them too, and adds those of the banner and the box below them, from y 560 down.
        std::vector<Region> common;
        for (const auto& painted : ShellWorld::commonRegions()) common.push_back(painted.region);
        for (const auto& extra : std::vector<Region>{{"window_newget", 0, 560, 418, 100},
                                                     {"treasurebox1", 420, 560, 24, 24},
                                                     {"attribute_icon_fire", 450, 560, 32, 32},
                                                     {"attribute_icon_water", 450, 600, 32, 32}}) {
            common.push_back(extra);
        }
        shell.assets.addAtlas("common", common, 512, 700, 0xFF405060);
        std::vector<Region> adventure;
        // Nine pictures of 16 px stand side by side in the top row and end at x 144; the larger
        // ones start at y 20, clear of that row.
        int x = 0;
        for (const char* name : {"zuba_01", "zuba_02", "zuba_03", "zuba_04", "powerup_down1", "powerup_down2",
                                 "maxpower_1", "maxpower_2", "icon_new"}) {
            adventure.push_back({name, x, 0, 16, 16});
            x += 16;
        }
        adventure.push_back({"eyecatch_complete", 0, 20, 240, 80});
        adventure.push_back({"title_result", 0, 100, 180, 24});
        adventure.push_back({"window_result", 0, 130, 300, 240});
        shell.assets.addAtlas("adventure", adventure, 320, 380, 0xFFE0C040);
        // Named after the map: "adventure_" and the area's map id.
        shell.assets.addAtlas("adventure_a1",
                              {{"a1_land", 0, 0, 80, 60}, {"a1_distantview", 0, 60, 160, 120}}, 160, 180,
                              0xFF3080A0);
        std::vector<Region> chara;
        // Nine hero pictures of 40 px fill 360 of the 400 px width, down to y 32.
        x = 0;
        for (const char* word : {"move1", "move2", "attack11", "attack12", "attack13", "attack21", "attack22",
                                 "attack23", "attack3"}) {
            chara.push_back({std::string("chara_101_") + word, x, 0, 40, 32});
            x += 40;
        }
        // Back to the left edge for a second row at y 40. Each kind gets two pictures, its id with
        // _1 and _2, the names between which an enemy swaps.
        x = 0;
        for (const char* id : {"m1", "m2", "m3"}) {
            for (const char* frame : {"_1", "_2"}) {
                chara.push_back({std::string(id) + frame, x, 40, 16, 16});
                x += 16;
            }
        }
        shell.assets.addAtlas("chara", chara, 400, 60, 0xFFC04040);
    }
    void listen() {
        // One list takes the notes of all listeners, so it also keeps the order between different
        // kinds of event.
        auto& bus = shell.context->bus();
        using core::scene::events::SceneChangeEvent;
        using core::sound::events::SoundPlayEvent;
        using scenes::adventure::events::FirstCatchEvent;
        // The cast relies on the event type: START is sent with a SceneChangeEvent, and the same
        // pairing holds for the sound and banner casts below.
        bus.addListener(SceneChangeEvent::START, [this](const framework::Event& e) {
            sent.push_back("scene " + static_cast<const SceneChangeEvent&>(e).name());
        });
        // Listens for sound effects only; music would not be noted.
        bus.addListener(SoundPlayEvent::SE, [this](const framework::Event& e) {
            sent.push_back("se " + static_cast<const SoundPlayEvent&>(e).name());
        });
        bus.addListener(events::GameDataEvent::SAVE,
                        [this](const framework::Event&) { sent.push_back("save"); });
        bus.addListener(FirstCatchEvent::OPEN, [this](const framework::Event& e) {
            sent.push_back("open " + static_cast<const FirstCatchEvent&>(e).data()->id);
        });
        // Noted without an id: a CLOSE notice can be sent with no monster attached, so its data is
        // not read.
        bus.addListener(FirstCatchEvent::CLOSE, [this](const framework::Event&) { sent.push_back("close"); });
    }
};

}  // namespace testing_support
