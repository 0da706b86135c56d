/*
 * Checks the load that follows the tap on the title: it reads the embedded master data and the
 * player's stores, then asks for the first scene. LoadWorld fills the stores before the title is
 * shown, and load() taps and waits until the load is over, so a test reads the models, the log and
 * the scene requests afterwards. Several tests go on to send a save and look at what reached the
 * stores. Those about files on disk use a temporary directory, the others stores in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/achievement/events/AchievementCountEvent.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/notification/events/LocalNotificationEvent.h"
#include "core/notification/models/LocalNotificationModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/models/SoundModel.h"
#include "events/FeverItemEvent.h"
#include "events/GameDataEvent.h"
#include "events/GoldEvent.h"
#include "game/support/TitleWorld.h"
#include "models/FieldDataModel.h"
#include "models/MonsterDataModel.h"
#include "models/UserModel.h"
#include "platform/TemporaryDirectory.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/cage/models/CageModel.h"
#include "scenes/home/models/HomeModel.h"
#include "scenes/title/events/GameDataRequestEvent.h"

namespace {

using core::scene::events::SceneChangeEvent;
using events::GameDataEvent;
using testing_support::TitleWorld;
using Json = nlohmann::json;

// The stores whose flush counts are compared before and after a save.
const std::vector<std::string> STORES = {"user",        "home",  "cage",        "book",
                                         "achievement", "sound", "notification"};

// A title world whose stores held `stored` (store name to data) before the game started; it notes the
// scene requests and can play the title tap up to the end of the load.
struct LoadWorld : TitleWorld {
    // The order matters: the stores are filled before the title exists, and `sent` is cleared last
    // so that requests made on the way to the title are not taken for results of the load.
    explicit LoadWorld(const Json& stored = Json::object(),
                       platform::LocalStoreProvider stores = platform::LocalStoreProvider::inMemory())
        : TitleWorld(std::move(stores)) {
        for (const auto& [name, data] : stored.items()) shell.stores.store(name).data() = data;
        record(SceneChangeEvent::START, nameOf);
        showTitle();
        notices.sendStartTitle();
        sent.clear();
    }
    // The load comes half a second after the tap, about 30 frames, so 35 see it finished.
    void load() {
        tapTitle();
        frames(35);
    }
    // The scene names asked for, in order and with repeats, so a test can tell one request from
    // two.
    std::vector<std::string> sceneRequests() const {
        std::vector<std::string> requests;
        for (const auto& line : sent) {
            if (line.starts_with("core.scene.events.SceneChangeEvent.start "))
                requests.push_back(line.substr(41));
        }
        return requests;
    }
    // Counts writes through memoryStore(), so it is for worlds built on the in-memory stores.
    int flushes(const std::string& store) { return memoryStore(store).flushCount(); }
};

TEST(GameDataLoad, ThePhoneReadsTheEmbeddedDocumentHalfASecondAfterTheTap) {
    LoadWorld w;
    w.tapTitle();
    // 28 and then 4 more frames lie on either side of the 30 that make half a second: nothing may
    // be loaded at 28, everything must be at 32.
    w.frames(28);
    EXPECT_TRUE(w.get<models::MonsterDataModel>().list().empty());
    EXPECT_FALSE(w.get<models::UserModel>().isSaveDataLoaded());
    w.frames(4);
    EXPECT_EQ(w.get<models::MonsterDataModel>().list().size(), 7u);
    EXPECT_FALSE(w.get<common::achievement::models::AchievementModel>().achievementList().empty());
    EXPECT_TRUE(w.get<models::UserModel>().isSaveDataLoaded());
    EXPECT_EQ(w.get<models::UserModel>().field(), "f1");
    // A first run starts with the prologue; the busy indicator waits for that scene to close it.
    EXPECT_EQ(w.sceneRequests(), std::vector<std::string>{"prologue"});
    EXPECT_TRUE(w.indicatorUp());
    EXPECT_EQ(w.dialogue(), nullptr);
    // The loader is done for the run: a request sent again loads nothing twice.
    w.dispatch(
        scenes::title::events::GameDataRequestEvent(scenes::title::events::GameDataRequestEvent::START));
    // As long as a whole load takes, so a second one would show as doubled rows or another scene
    // request.
    w.frames(35);
    EXPECT_EQ(w.get<models::MonsterDataModel>().list().size(), 7u);
    EXPECT_EQ(w.sceneRequests().size(), 1u);
}

TEST(GameDataLoad, AnEmbeddedDocumentWithANumberTooLargeForADoubleShowsTheRequestFailure) {
    LoadWorld w;
    // Replacing the document after the title is up is early enough, since it is read only after
    // the tap.
    w.shell.assets.loader.set("data/master.json", models::test::masterDataWithANumberTooLargeForADouble());
    w.load();
    // A failed load shows the dialogue, takes the indicator down, leaves the models empty and asks
    // for no scene; the player stays on the title.
    EXPECT_NE(w.dialogue(), nullptr);
    EXPECT_FALSE(w.indicatorUp());
    EXPECT_TRUE(w.get<models::MonsterDataModel>().list().empty());
    EXPECT_FALSE(w.get<models::UserModel>().isSaveDataLoaded());
    EXPECT_TRUE(w.sceneRequests().empty());
}

// One start of the game: `tutorial` is the content of the store of that name, `scene` the one
// request expected.
struct LaunchCase {
    const char* name;
    Json tutorial;
    std::string scene;
};

TEST(GameDataLoad, TheFirstSceneFollowsTheScriptFlags) {
    // A completed opening_001 is needed to get past the prologue; being merely ready is not
    // enough. After that a ready interlude goes before a ready ending, and a completed epilogue
    // turns the ending into home. In the last row neither "yes" nor 1 is a JSON boolean, so both
    // flags count as unset and the prologue comes.
    const std::vector<LaunchCase> table = {
        {"a first run", Json::object(), "prologue"},
        {"the interlude waits, and the ending too",
         {{"ready", {{"interlude_001", true}, {"ending_001", true}}}, {"complete", {{"opening_001", true}}}},
         "interlude"},
        {"the ending waits",
         {{"ready", {{"ending_001", true}}}, {"complete", {{"opening_001", true}}}},
         "ending"},
        {"the ending waits but the epilogue was seen",
         {{"ready", {{"ending_001", true}}}, {"complete", {{"opening_001", true}, {"epilogue_001", true}}}},
         "home"},
        {"the opening was seen", {{"complete", {{"opening_001", true}}}}, "home"},
        {"the opening was only made ready", {{"ready", {{"opening_001", true}}}}, "prologue"},
        {"flags of the wrong type count as unset",
         {{"ready", {{"interlude_001", "yes"}}}, {"complete", {{"opening_001", 1}}}},
         "prologue"},
    };
    for (const auto& row : table) {
        // Braces around a pair that begins with a string make a JSON object, here {"tutorial":
        // ...}. A new world for each row keeps flags from carrying over.
        LoadWorld w(Json{{"tutorial", row.tutorial}});
        w.load();
        EXPECT_EQ(w.sceneRequests(), std::vector<std::string>{row.scene}) << row.name;
    }
}

TEST(GameDataLoad, StoredCodesTheDataDoesNotKnowAreSkippedInLoadOrderAndKeptForTheNextSave) {
    // Each store mixes a code the master data knows with one it doesn't; the user store has a gold
    // value of the wrong type beside a good one.
    const Json stored = {
        {"cage", {{"monster", {{"m1", 2}, {"ghost", 4}}}}},
        {"home", {{"field", {{"f1", 3}, {"oldfield", 9}}}, {"fieldId", "f1"}}},
        {"book", {{"enemy", {{"m2", 5}, {"phantom", 1}}}, {"story", {{"s1", true}, {"lost", true}}}}},
        {"user", {{"gold", "lots"}, {"meat", 7}}},
    };
    LoadWorld w(stored);
    // Cleared after the world is built, so the warnings found below come from the load.
    Logger::clearLogs();
    w.load();
    ASSERT_EQ(w.sceneRequests(), std::vector<std::string>{"prologue"});

    std::vector<std::string> warnings;
    for (const auto& line : Logger::logs()) {
        // A word is added for each warning line that contains it, so the list shows both the order
        // and any repeat.
        for (const char* word : {"ghost", "oldfield", "phantom", "lost", "user corrected: gold"}) {
            if (line.starts_with("WARNING: ") && line.find(word) != std::string::npos)
                warnings.push_back(word);
        }
    }
    // This is the order in which the stores are read: cage, home, book with its enemies before its
    // stories, then user. It differs from the order in which LoadWorld fills them, as a JSON
    // object iterates by sorted key.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"ghost", "oldfield", "phantom", "lost", "user corrected: gold"}));
    // Only m1 is in the cage; the unknown code gets no record there.
    EXPECT_EQ(w.get<scenes::cage::models::CageModel>().monsterList().size(), 1u);
    EXPECT_EQ(w.get<models::FieldDataModel>().getDataById("f1")->numDefeated, 3);
    EXPECT_EQ(w.get<models::MonsterDataModel>().getDataById("m2")->count, 5);
    // Text in place of a number falls back to 0, while the good meat value beside it is kept.
    EXPECT_EQ(w.get<models::UserModel>().gold(), 0);
    EXPECT_EQ(w.get<models::UserModel>().meat(), 7);

    w.get<scenes::home::models::HomeModel>().reset();  // the field has been shown
    w.dispatch(GameDataEvent(GameDataEvent::SAVE));
    // The unknown codes come back with their old values, so progress on rows this master data
    // lacks isn't lost by saving.
    EXPECT_EQ(w.memoryStore("cage").saved()["monster"]["ghost"], 4);
    EXPECT_EQ(w.memoryStore("home").saved()["field"]["oldfield"], 9);
    EXPECT_EQ(w.memoryStore("book").saved()["enemy"]["phantom"], 1);
    EXPECT_EQ(w.memoryStore("book").saved()["story"]["lost"], true);
}

// Values out of their range or of the wrong type load corrected, and each store's corrections are
// logged in one WARNING that names every field corrected.
TEST(GameDataLoad, DamagedValuesLoadCorrectedWithOneWarningPerStoreNamingTheFields) {
    // Two kinds of damage are mixed: numbers below their range and values of another JSON type.
    // The 2 of m2 in the book is good and is not among the names expected.
    const Json stored = {
        {"cage", {{"monster", {{"m1", -3}, {"m2", "two"}}}}},
        {"home", {{"field", {{"f1", -1}}}, {"fieldId", 7}}},
        {"book", {{"enemy", {{"m1", -4}, {"m2", 2}}}, {"story", {{"s1", 1}}}}},
        {"user", {{"gold", -9}, {"cool_adventure", -1}, {"exp", {{"level", -2}, {"current", 30}}}}},
        {"tutorial", {{"complete", {{"opening_000", "yes"}}}, {"ready", 3}}},
    };
    LoadWorld w(stored);
    Logger::clearLogs();
    w.load();
    // A value out of range is named with the value itself, as in "gold -9"; one of the wrong type
    // with the type found, as in "fieldId was number".
    const std::map<std::string, std::vector<std::string>> named = {
        {"cage", {"monster.m1 -3", "monster.m2 was string"}},
        {"home", {"field.f1 -1", "fieldId was number"}},
        {"book", {"enemy.m1 -4", "story.s1 was number"}},
        {"user", {"gold -9", "cool_adventure -1", "exp.level -2"}},
        {"tutorial", {"ready was number", "complete.opening_000 was string"}},
    };
    for (const auto& [store, fields] : named) {
        std::vector<std::string> warnings;
        for (const auto& line : Logger::logs()) {
            if (line.starts_with("WARNING: stored values of " + store + " corrected: "))
                warnings.push_back(line);
        }
        // Has to be an ASSERT, since warnings[0] is read next. Only the presence of each field is
        // checked, not the order within the line.
        ASSERT_EQ(warnings.size(), 1u) << store;
        for (const auto& field : fields) EXPECT_NE(warnings[0].find(field), std::string::npos) << warnings[0];
    }
    EXPECT_EQ(w.get<models::FieldDataModel>().getDataById("f1")->numDefeated, 0);
    EXPECT_EQ(w.get<models::MonsterDataModel>().getDataById("m1")->count, 0);
    EXPECT_EQ(w.get<models::UserModel>().gold(), 0);
    // Level -2 becomes 1, the lowest, and the 30 points stored with it are dropped to 0 although
    // that number is not negative.
    EXPECT_EQ(w.get<models::UserModel>().exp().level(), 1);
    EXPECT_EQ(w.get<models::UserModel>().exp().current(), 0);
    for (const auto& record : w.get<scenes::cage::models::CageModel>().monsterList())
        EXPECT_GE(record.num, 0) << record.id;
}

TEST(GameDataLoad, AnUnreadableStoreFileLoadsAsDefaultsAndIsKeptAside) {
    TemporaryDirectory directory("title-load");
    // Two ways of being unreadable: a document cut off in the middle, and valid JSON that is an
    // array where an object is needed. Each temporary stream closes at the end of its statement,
    // so the files are complete before the world opens them.
    std::ofstream(directory.path() / "cage.json") << "{\"monster\": {\"m1\": ";
    std::ofstream(directory.path() / "user.json") << "[1, 2, 3]";
    LoadWorld w(Json::object(), platform::LocalStoreProvider::inDirectory(directory.path()));
    w.load();
    EXPECT_EQ(w.sceneRequests(), std::vector<std::string>{"prologue"});
    EXPECT_TRUE(w.get<scenes::cage::models::CageModel>().monsterList().empty());
    EXPECT_EQ(w.get<models::UserModel>().exp().level(), 1);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
        // The comparison binds tighter than +=, so each file name with the marker adds 1.
        kept += entry.path().filename().string().find(".json.bad-") != std::string::npos;
    }
    // One file set aside for each of the two damaged stores.
    EXPECT_EQ(kept, 2);
}

TEST(GameDataLoad, ASaveWritesNothingBeforeTheLoadAndEveryStoreAfterIt) {
    LoadWorld w(Json{{"user", {{"gold", 55}}}});
    // A save at this point would put the models' defaults over the stored data, gold 55 among it,
    // so nothing may be flushed until the load has filled the models.
    w.dispatch(GameDataEvent(GameDataEvent::SAVE));
    for (const auto& store : STORES) EXPECT_EQ(w.flushes(store), 0) << store;

    w.load();
    w.get<scenes::home::models::HomeModel>().reset();
    std::vector<int> before;
    // The load may flush stores itself, so the save is measured as a difference from here.
    for (const auto& store : STORES) before.push_back(w.flushes(store));
    w.dispatch(GameDataEvent(GameDataEvent::SAVE));
    for (std::size_t i = 0; i < STORES.size(); ++i) {
        EXPECT_EQ(w.flushes(STORES[i]), before[i] + 1) << STORES[i];
    }
    EXPECT_EQ(w.memoryStore("user").saved()["gold"], 55);
}

TEST(GameDataLoad, WhatASaveWroteIsWhatTheNextRunLoads) {
    TemporaryDirectory directory("title-round-trip");
    {
        // The block ends the first run before the second opens the same directory; the directory
        // is declared outside it and outlives both.
        LoadWorld w(Json::object(), platform::LocalStoreProvider::inDirectory(directory.path()));
        w.load();
        // The first run starts from empty stores, so the amounts added here are the totals
        // expected in the second.
        w.dispatch(events::GoldEvent(events::GoldEvent::ADD, 120));
        // Fever items are what the user model holds as meat; the 3 is read back from there.
        w.dispatch(events::FeverItemEvent(events::FeverItemEvent::ADD, 3));
        w.dispatch(scenes::cage::events::CageMonsterEvent(scenes::cage::events::CageMonsterEvent::REGISTER,
                                                          "m1", 2, false));
        w.dispatch(
            popup::book::events::BookRegisterEvent(popup::book::events::BookRegisterEvent::ENEMY, "m2", 1));
        w.dispatch(common::achievement::events::AchievementCountEvent(
            common::achievement::events::AchievementCountEvent::CAPTURE, 5, false));
        // This flag decides the next run's first scene: home in place of the prologue.
        w.dispatch(common::tutorial::events::TutorialEvent(common::tutorial::events::TutorialEvent::COMPLETE,
                                                           "opening_001"));
        w.dispatch(core::notification::events::LocalNotificationEvent(
            core::notification::events::LocalNotificationEvent::DEACTIVATE, 2));
        w.get<core::sound::models::SoundModel>().changeVolumeBGM(0.3);
        w.get<scenes::home::models::HomeModel>().reset();
        // The defeat is counted after the reset and before the save, so that it is among what gets
        // written.
        w.get<models::FieldDataModel>().getDataById("f1")->countDefeat();
        w.dispatch(GameDataEvent(GameDataEvent::SAVE));
    }
    // A new world with nothing put in its stores: what it loads can only come from the files.
    LoadWorld w(Json::object(), platform::LocalStoreProvider::inDirectory(directory.path()));
    w.load();
    EXPECT_EQ(w.sceneRequests(), std::vector<std::string>{"home"});
    const auto& user = w.get<models::UserModel>();
    EXPECT_EQ(user.gold(), 120);
    EXPECT_EQ(user.meat(), 3);
    const auto& cage = w.get<scenes::cage::models::CageModel>();
    // An ASSERT, because the next line dereferences the record.
    ASSERT_NE(cage.getMonsterById("m1"), nullptr);
    EXPECT_EQ(cage.getMonsterById("m1")->num, 2);
    EXPECT_EQ(w.get<models::MonsterDataModel>().getDataById("m2")->count, 1);
    EXPECT_EQ(w.get<common::achievement::models::AchievementModel>().getCurrentValue("capture"), 5);
    EXPECT_EQ(w.get<models::FieldDataModel>().getDataById("f1")->numDefeated, 1);
    // The volume goes through JSON text and back, so it is compared as a double with the few units
    // of rounding this macro allows.
    EXPECT_DOUBLE_EQ(w.get<core::sound::models::SoundModel>().masterVolumeBGM(), 0.3);
    EXPECT_FALSE(w.get<core::notification::models::LocalNotificationModel>().isActive());
}

}  // namespace
