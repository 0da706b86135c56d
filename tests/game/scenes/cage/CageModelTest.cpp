/*
 * Drives the cage model through bus events and checks what it announces, holds and saves.
 * Registrations dispatched by the wrapper reach the model, and each banner it opens comes back as
 * a line in the world's sent list. The queue table compares those lines with an expected order,
 * while the other tests read records and the "cage" store directly. Restoring and saving are
 * explicit calls, so a test fills the store, restores, captures and then saves, in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logger.h"
#include "game/support/PlayerWorld.h"
#include "models/data/MonsterData.h"

namespace {

using scenes::cage::events::CageMonsterEvent;
using scenes::cage::events::FirstCaptureEvent;
using testing_support::PlayerWorld;
using Json = nlohmann::json;

// A world recording every first-capture announcement by its monster code.
struct CageWorld {
    // Recording starts in the constructor, so the list already covers the first capture. The cast
    // holds because the callback is registered for OPEN alone; a line is the event type, a space
    // and the code.
    CageWorld() {
        world.record(FirstCaptureEvent::OPEN, [](const framework::Event& event) {
            return static_cast<const FirstCaptureEvent&>(event).data()->id;
        });
    }
    scenes::cage::models::CageModel& cage() { return world.get<scenes::cage::models::CageModel>(); }
    // With isReflect false the kind is caged without a banner, and a later loud capture of it
    // stays silent too, since it is no longer new.
    void capture(const std::string& id, bool isReflect = true) {
        world.dispatch(CageMonsterEvent(CageMonsterEvent::REGISTER, id, 1, isReflect));
    }
    void send(framework::EventType type) { world.dispatch(FirstCaptureEvent(type)); }

    PlayerWorld world;
};

// The steps run against a fresh world, and announced is the complete list of banners expected, so
// an extra banner fails the row as surely as a missing one.
struct QueueCase {
    const char* name;
    std::function<void(CageWorld&)> steps;
    std::vector<std::string> announced;
};

TEST(CageModel, FirstCapturesAreAnnouncedOneBannerAtATime) {
    const std::string open = "scenes.cage.events.FirstCaptureEvent.open ";
    const std::vector<QueueCase> table = {
        {"three new kinds in quick succession",
         [](CageWorld& w) {
             w.capture("m001");
             w.capture("m002");
             w.capture("m003");
             // The first capture opened its banner at once and the other two wait. Each CLOSE
             // drops the head and opens the next: m002, then m003, then nothing.
             w.send(FirstCaptureEvent::CLOSE);
             w.send(FirstCaptureEvent::CLOSE);
             w.send(FirstCaptureEvent::CLOSE);
             w.send(FirstCaptureEvent::CLOSE);  // an empty queue: nothing
         },
         {open + "m001", open + "m002", open + "m003"}},
        {"leaving home forgets the waiting banners",
         [](CageWorld& w) {
             w.capture("m001");
             w.capture("m002");
             // SUSPEND empties the queue, so neither CLOSE nor CHECK finds m002 to show. Capturing
             // m002 again adds no banner, because the cage has kept the record itself.
             w.send(FirstCaptureEvent::SUSPEND);
             w.send(FirstCaptureEvent::CLOSE);
             w.send(FirstCaptureEvent::CHECK);
             w.capture("m002");  // already in the cage
         },
         {open + "m001"}},
        {"CHECK shows the head again without dropping it",
         [](CageWorld& w) {
             w.capture("m001");
             w.capture("m002");
             // CHECK repeats m001, which stays at the head; the CLOSE after it therefore moves on
             // to m002 and does not skip it.
             w.send(FirstCaptureEvent::CHECK);
             w.send(FirstCaptureEvent::CLOSE);
         },
         {open + "m001", open + "m001", open + "m002"}},
        {"a kind first caged quietly never gets a banner",
         [](CageWorld& w) {
             w.capture("m001", false);
             w.capture("m001");
             w.capture("boss1", false);
         },
         {}},
        {"a banner after the queue has emptied is shown at once",
         [](CageWorld& w) {
             w.capture("m001");
             w.send(FirstCaptureEvent::CLOSE);
             w.capture("m002");
         },
         {open + "m001", open + "m002"}},
        {"a code without a monster row is dropped", [](CageWorld& w) { w.capture("nobody"); }, {}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        CageWorld w;
        row.steps(w);
        EXPECT_EQ(w.world.sent, row.announced);
    }
}

TEST(CageModel, RecordsCopyTheMonsterRowAndCountEveryRegistration) {
    CageWorld w;
    w.capture("m002");
    // The third argument is the number caught: 1 from the first capture plus 3 here gives num 4,
    // and exp grows by the same amount while level stays 1.
    w.world.dispatch(CageMonsterEvent(CageMonsterEvent::REGISTER, "m002", 3, false));
    w.capture("m001");
    ASSERT_EQ(w.cage().monsterList().size(), 2u);
    const auto* record = w.cage().getMonsterById("m002");
    ASSERT_NE(record, nullptr);
    // The lookup returns the list's own element, not a copy, and the list keeps the order of first
    // registration, so m002 stays in front of m001.
    EXPECT_EQ(record, &w.cage().monsterList().front());
    EXPECT_EQ(record->name, "名前m002");
    EXPECT_EQ(record->atk, 15);
    EXPECT_EQ(record->num, 4);
    EXPECT_EQ(record->exp, 4);
    EXPECT_EQ(record->level, 1);
    EXPECT_EQ(record->foot, (platform::Point{16, 32}));
    EXPECT_EQ(w.cage().getMonsterById("m003"), nullptr);
}

TEST(CageModel, TheStoreKeepsTheNumbersAndCarriesUnknownCodes) {
    CageWorld first;
    first.cage().restoreCage();
    first.cage().saveData();
    auto& store = first.world.game.stores.store("cage");
    EXPECT_EQ(store.data(), (Json{{"monster", Json::object()}}));  // a first run without captures

    // Three kinds of entry: a usable count, a code without a monster row, and a value that is no
    // number. Only m002 becomes a record.
    store.data() = {{"monster", {{"m002", 5}, {"retired", 7}, {"m001", "two"}}}};
    first.cage().restoreCage();
    ASSERT_EQ(first.cage().monsterList().size(), 1u);
    EXPECT_EQ(first.cage().monsterList()[0].num, 5);
    EXPECT_EQ(first.cage().monsterList()[0].exp, 0);
    first.capture("m001");
    first.capture("m002");
    first.cage().saveData();
    // m002 goes from 5 to 6, m001 starts over at 1 because "two" was not restored, and the unknown
    // code keeps its 7 through the save.
    EXPECT_EQ(store.data()["monster"], (Json{{"m001", 1}, {"m002", 6}, {"retired", 7}}));

    CageWorld second;
    // The second world has its own stores, so the saved data is handed over by hand to stand for a
    // restart.
    second.world.game.stores.store("cage").data() = store.data();
    second.cage().restoreCage();
    std::vector<std::string> codes;
    for (const auto& record : second.cage().monsterList())
        codes.push_back(record.id + "=" + std::to_string(record.num));
    EXPECT_EQ(codes, (std::vector<std::string>{"m001=1", "m002=6"}));
}

TEST(CageModel, AStoreWhoseMonsterValueIsNotAnObjectStartsEmpty) {
    CageWorld w;
    auto& store = w.world.game.stores.store("cage");
    // The inner braces hold plain numbers, not key and value pairs, so this builds an array where
    // the model expects an object.
    store.data() = {{"monster", {1, 2}}};
    // Old lines are cleared so that the last log line checked below comes from the restore.
    Logger::clearLogs();
    w.cage().restoreCage();
    EXPECT_TRUE(w.cage().monsterList().empty());
    ASSERT_FALSE(Logger::logs().empty());
    EXPECT_TRUE(Logger::logs().back().starts_with("WARNING: "));
    w.capture("m001");
    w.cage().saveData();
    EXPECT_EQ(store.data()["monster"], (Json{{"m001", 1}}));
}

}  // namespace
