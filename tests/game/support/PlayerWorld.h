/*
 * Lets a test dispatch one game event and then check both the models it changed and the events
 * that followed. The constructor maps the models, fills those that carry master data and then ties
 * event types to commands, so a finished object is ready for dispatch. Models, commands and
 * listeners all hang on the one context inside `game`. Call `record` before the dispatch to be
 * observed, since `sent` gets notes only from then on.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/achievement/models/AchievementModel.h"
#include "controllers/CoolAdventureCommand.h"
#include "controllers/CoolRewardedVideoCommand.h"
#include "controllers/ExpCommand.h"
#include "controllers/FeverItemCommand.h"
#include "controllers/GoldCommand.h"
#include "controllers/LoginBonusCommand.h"
#include "events/CoolAdventureEvent.h"
#include "events/CoolRewardedVideoEvent.h"
#include "events/ExpEvent.h"
#include "events/FeverItemEvent.h"
#include "events/GoldEvent.h"
#include "events/LoginBonusEvent.h"
#include "game/support/TestContext.h"
#include "models/AreaDataModel.h"
#include "models/MonsterDataModel.h"
#include "models/PlayerDataModel.h"
#include "models/PlayerMessageDataModel.h"
#include "models/SettingDataModel.h"
#include "models/StoryDataModel.h"
#include "models/UserModel.h"
#include "popup/book/controllers/BookRegisterCommand.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "popup/book/models/BookModel.h"
#include "scenes/cage/controllers/CageMonsterCommand.h"
#include "scenes/cage/controllers/FirstCaptureCommand.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/cage/events/FirstCaptureEvent.h"
#include "scenes/cage/models/CageModel.h"

namespace testing_support {

// A headless context holding a small master data (three player rows, four monsters, three stories,
// two areas), the player-state, cage and book models and their commands mapped as the game maps them,
// and a record of chosen events in the order they were sent.
class PlayerWorld {
  public:
    explicit PlayerWorld(platform::LocalStoreProvider stores = platform::LocalStoreProvider::inMemory()) {
        // Done before the first `get`, so no model is requested while the default stores are still
        // in place. Passing in a provider that was already written to lets a test begin from saved
        // state.
        game.stores = std::move(stores);
        auto& injector = game.context->injector();
        // `fillMasterData` counts on singletons: the rows it sets on one `get` must be there for
        // the next one.
        injector.mapSingleton<models::SettingDataModel>();
        injector.mapSingleton<models::MonsterDataModel>();
        injector.mapSingleton<models::PlayerDataModel>();
        injector.mapSingleton<models::PlayerMessageDataModel>();
        injector.mapSingleton<models::AreaDataModel>();
        injector.mapSingleton<models::StoryDataModel>();
        injector.mapSingleton<models::UserModel>();
        injector.mapSingleton<common::achievement::models::AchievementModel>();
        injector.mapSingleton<scenes::cage::models::CageModel>();
        injector.mapSingleton<popup::book::models::BookModel>();
        // Needs the mappings above, because it fetches the models through `get`.
        fillMasterData();
        mapCommands();
    }

    template <class T>
    T& get() {
        return game.get<T>();
    }
    void dispatch(const framework::Event& event) { game.dispatch(event); }

    // Notes every event of `type` as its type text, followed by what `describe` says of it.
    void record(framework::EventType type,
                std::function<std::string(const framework::Event&)> describe = {}) {
        // The listener keeps `this`, which stays valid because `game` makes this class neither
        // copyable nor movable.
        game.context->bus().addListener(type, [this, describe](const framework::Event& event) {
            // With a `describe` that returns "5" the note is the type text, a space and 5; with
            // none it is the type text alone.
            sent.push_back(event.type().str() + (describe ? " " + describe(event) : ""));
        });
    }

    void fillMasterData() {
        get<models::SettingDataModel>().setData({20, 0.05});
        // Values bind to the fields by position, so a change in the field order of the row type
        // must be followed here. The numbers differ from row to row (100, 130, 160), which lets a
        // test tell which row was used.
        get<models::PlayerDataModel>().setDataList({
            {1, "chara_101", 100, 20, 100, 2, "", "cage01", "field1", "story1"},
            {2, "chara_101", 130, 40, 200, 2, "", "cage01", "field2", "story2"},
            {3, "chara_101", 160, 60, 300, 2, "", "cage02", "field3", "story3"},
        });
        get<models::PlayerMessageDataModel>().setDataList({{1, "今日もいい天気！"}});
        // All four differ in atk and in book, and m003 covers a book of 0.
        get<models::MonsterDataModel>().setDataList({monster("m001", 30, 2), monster("m002", 15, 1),
                                                     monster("m003", 10, 0), monster("boss1", 80, 3)});
        // Of the names story1 to story3 in the player rows, only story1 has a row here.
        get<models::StoryDataModel>().setDataList({story("opening"), story("story1"), story("ending")});
        get<models::AreaDataModel>().setDataList({area("area1", 600), area("area2", 1800)});
    }

    // Static and public, so a test can build further rows. Rarity, center and foot are alike for
    // every monster, and fields not set here keep their defaults.
    static models::data::MonsterData monster(const std::string& id, int atk, int book) {
        models::data::MonsterData row;
        row.id = id;
        row.name = "名前" + id;
        row.rarity = 1;
        row.atk = atk;
        row.book = book;
        row.center = {16, 20};
        row.foot = {16, 32};
        return row;
    }
    static models::data::StoryData story(const std::string& id) {
        models::data::StoryData row;
        row.id = id;
        return row;
    }
    // Only the id and the cool time vary; a test that depends on another field has to set it on
    // the returned row.
    static models::data::AreaData area(const std::string& id, int coolTime) {
        models::data::AreaData row;
        row.id = id;
        row.coolTime = coolTime;
        return row;
    }

    // Tests also move time through this, with `advanceMs` for wall-clock timers and `tick` for
    // game ticks.
    TestContext game;
    // Nothing here empties this, so a test that checks a later step clears it first or compares
    // the whole list.
    std::vector<std::string> sent;

  private:
    // An event type left out here runs no command of this fixture, even when its event class is
    // listed for another type.
    void mapCommands() {
        auto& commands = game.context->commandMap();
        commands.mapEvent<controllers::ExpCommand, events::ExpEvent>(events::ExpEvent::ADD);
        commands.mapEvent<controllers::CoolAdventureCommand, events::CoolAdventureEvent>(
            events::CoolAdventureEvent::ADD);
        commands.mapEvent<controllers::CoolRewardedVideoCommand, events::CoolRewardedVideoEvent>(
            events::CoolRewardedVideoEvent::ADD);
        // One command serves both directions, but a mapping covers a single type, so ADD and
        // CONSUME each need their own line.
        commands.mapEvent<controllers::GoldCommand, events::GoldEvent>(events::GoldEvent::ADD);
        commands.mapEvent<controllers::GoldCommand, events::GoldEvent>(events::GoldEvent::CONSUME);
        commands.mapEvent<controllers::FeverItemCommand, events::FeverItemEvent>(events::FeverItemEvent::ADD);
        commands.mapEvent<controllers::FeverItemCommand, events::FeverItemEvent>(
            events::FeverItemEvent::CONSUME);
        commands.mapEvent<controllers::LoginBonusCommand, events::LoginBonusEvent>(
            events::LoginBonusEvent::CHECK);
        using scenes::cage::events::CageMonsterEvent;
        using scenes::cage::events::FirstCaptureEvent;
        commands.mapEvent<scenes::cage::controllers::CageMonsterCommand, CageMonsterEvent>(
            CageMonsterEvent::REGISTER);
        for (const auto type :
             {FirstCaptureEvent::CHECK, FirstCaptureEvent::CLOSE, FirstCaptureEvent::SUSPEND}) {
            commands.mapEvent<scenes::cage::controllers::FirstCaptureCommand, FirstCaptureEvent>(type);
        }
        using popup::book::events::BookRegisterEvent;
        commands.mapEvent<popup::book::controllers::BookRegisterCommand, BookRegisterEvent>(
            BookRegisterEvent::ENEMY);
    }
};

}  // namespace testing_support
