#include <gtest/gtest.h>

#include <string>

#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "game/support/HomeFieldWorld.h"
#include "models/FieldDataModel.h"
#include "platform/store/MemoryLocalStore.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/models/HomeModel.h"

namespace {

using common::tutorial::events::TutorialEvent;
using scenes::home::events::HomeEvent;
using scenes::home::models::HomeModel;
using testing_support::PlayerWorld;
using Json = nlohmann::json;

// The home field world, its store "home" holding `stored` before anything reads it, and the
// scripts made ready recorded.
struct HomeWorld {
    explicit HomeWorld(const Json& stored = Json::object()) : world(field.world) {
        store().data() = stored;
        world.record(TutorialEvent::READY, [](const framework::Event& event) {
            return static_cast<const TutorialEvent&>(event).id();
        });
    }
    HomeModel& home() { return world.get<HomeModel>(); }
    std::int64_t defeated(const std::string& id) {
        return world.get<models::FieldDataModel>().getDataById(id)->numDefeated;
    }
    platform::MemoryLocalStore& store() { return field.store(); }

    testing_support::HomeFieldWorld field;
    PlayerWorld& world;
};

TEST(HomeModel, RestoreTakesCountsAndFieldSkippingWhatItCannotUse) {
    HomeWorld w({{"field", {{"field1", 7}, {"field2", "many"}, {"gone", 3}}}, {"fieldId", "field2"}});
    w.home().restoreData();
    EXPECT_EQ(w.defeated("field1"), 7);
    EXPECT_EQ(w.defeated("field2"), 0);  // a count of the wrong type counts as missing
    ASSERT_NE(w.home().field(), nullptr);
    EXPECT_EQ(w.home().field()->id, "field2");

    // Saving writes every row, zeros included, and carries the field the master data does not know.
    w.home().reset();
    w.home().saveData();
    const Json& saved = w.store().saved();
    EXPECT_EQ(saved["field"], (Json{{"field1", 7}, {"field2", 0}, {"gone", 3}}));
    EXPECT_EQ(saved["fieldId"], "field2");
    EXPECT_EQ(saved["time"], w.world.game.clock.epochMs());
}

TEST(HomeModel, AStoreOfTheWrongShapeRestoresAsAFirstRun) {
    for (const Json& stored : {Json::object(), Json{{"field", 5}, {"fieldId", 10001}},
                               Json{{"field", Json::array()}, {"fieldId", ""}}}) {
        HomeWorld w(stored);
        w.home().restoreData();
        EXPECT_EQ(w.defeated("field1"), 0) << stored;
        EXPECT_EQ(w.home().field(), nullptr) << stored;
        w.home().reset();
        w.home().saveData();
        EXPECT_EQ(w.store().saved()["field"], (Json{{"field1", 0}, {"field2", 0}})) << stored;
        EXPECT_EQ(w.store().saved()["fieldId"], HomeModel::NO_FIELD_ID) << stored;
    }
}

TEST(HomeModel, NothingIsWrittenBeforeTheFieldWasShown) {
    const Json stored = {{"field", {{"field1", 2}}},
                         {"fieldId", "field1"},
                         {"enemy", {{{"type", "m001"}, {"lineId", 3}}}},
                         {"repop", {1000}}};
    HomeWorld w(stored);
    w.home().restoreData();
    w.home().saveData();
    EXPECT_EQ(w.store().flushCount(), 0);

    // Once shown, the saved monsters stay as the field left them until the field itself writes them.
    w.home().reset();
    w.home().saveData();
    EXPECT_EQ(w.store().saved()["enemy"], stored["enemy"]);
    EXPECT_EQ(w.store().saved()["repop"], stored["repop"]);
}

// A monster whose code the master data lacks is left off the field but written back by every save, after
// those on the field, until a level-up forgets the saved monsters.
TEST(HomeModel, ASavedMonsterTheMasterDataLacksIsCarriedToTheNextSave) {
    const Json stored = {{"enemy", {{{"type", "retired"}, {"lineId", 1}}, {{"type", "m001"}, {"lineId", 3}}}},
                         {"repop", Json::array()}};
    HomeWorld w(stored);
    w.home().restoreData();
    w.home().reset();
    EXPECT_EQ(w.field.enemies().enemyList().size(), 1u);
    w.home().saveData();
    EXPECT_EQ(w.store().saved()["enemy"],
              (Json{{{"type", "m001"}, {"lineId", 3}}, {{"type", "retired"}, {"lineId", 1}}}));
    w.home().reset();
    w.home().saveData();
    EXPECT_EQ(w.store().saved()["enemy"].size(), 2u);
    w.world.dispatch(HomeEvent(HomeEvent::RESET_ENEMY));
    w.home().reset();
    w.home().saveData();
    EXPECT_EQ(w.store().saved()["enemy"].size(), 20u) << "a new field, the carried code forgotten";
}

TEST(HomeModel, ResetEnemyForgetsTheSavedMonstersAtOnce) {
    HomeWorld w({{"fieldId", "field1"}, {"enemy", {{{"type", "m001"}, {"lineId", 0}}}}, {"repop", {5}}});
    w.home().restoreData();
    w.world.dispatch(HomeEvent(HomeEvent::RESET_ENEMY));
    EXPECT_EQ(w.store().flushCount(), 1);
    EXPECT_EQ(w.store().saved()["enemy"], Json::array());
    EXPECT_EQ(w.store().saved()["repop"], Json::array());
    EXPECT_EQ(w.store().saved()["fieldId"], "field1");

    // Saves before the next visit leave the lists empty; the next visit's own field is saved again.
    w.home().reset();
    w.world.dispatch(HomeEvent(HomeEvent::RESET_ENEMY));
    w.home().saveData();
    EXPECT_EQ(w.store().saved()["enemy"], Json::array());
    w.home().reset();
    w.home().saveData();
    EXPECT_EQ(w.store().saved()["enemy"].size(), 20u);
}

// A monster knocked away or captured gives its slot back at once; the boss's landing then blows it on
// with the others, but only those still holding a slot come back on the next visit.
TEST(HomeModel, ASaveWritesOnlyTheMonstersThatStillHoldASlot) {
    HomeWorld w;
    w.field.enter();
    w.field.tick();
    auto* struck = w.field.enemies().enemyList().front();
    struck->damage(9999);
    w.field.tick();
    ASSERT_EQ(struck->location().order(), 0);
    w.field.enemies().tempBlowAll();
    ASSERT_TRUE(struck->checkSaveTarget());
    w.home().saveData();
    EXPECT_EQ(w.store().saved()["enemy"].size(), 19u);
}

TEST(HomeModel, ChangeFieldFollowsThePlayersLevelRow) {
    HomeWorld w;
    w.world.game.stores.store("user").data() = {{"exp", {{"level", 2}, {"current", 0}, {"max", 200}}}};
    w.world.get<models::UserModel>().restoreData();
    w.home().restoreData();
    w.home().changeField();
    ASSERT_NE(w.home().field(), nullptr);
    EXPECT_EQ(w.home().field()->id, "field2");
    // Kept in memory for the next write.
    EXPECT_EQ(w.store().data()["fieldId"], "field2");
    EXPECT_EQ(w.store().flushCount(), 0);

    w.world.get<common::tutorial::models::TutorialModel>().complete("expedition001");
    w.home().changeField();
    EXPECT_EQ(w.world.sent,
              (std::vector<std::string>{"common.tutorial.events.TutorialEvent.ready expedition001",
                                        "common.tutorial.events.TutorialEvent.ready stage01_101"}));
}

}  // namespace
