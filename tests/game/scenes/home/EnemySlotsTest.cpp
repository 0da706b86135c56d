/*
 * Drives whole monsters through a home field in HomeFieldWorld, which ties together the monster
 * model, the saved store, a clock and a recorder of sent events. A test prepares the store, the
 * scripts and the monster rows first and then calls enter(), because entering is what reads the
 * save and fills the stands. After that, tick() runs the field's steps and advanceMs() moves the
 * clock that refill times are compared with, so flights and refills can be checked apart. The
 * monsters themselves, the list of pending refill times and the recorded events show the outcome
 * of a hit.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/achievement/events/AchievementCountEvent.h"
#include "events/ExpEvent.h"
#include "events/FeverItemEvent.h"
#include "events/GoldEvent.h"
#include "game/support/HomeFieldWorld.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/home/events/EnemyWaitingEvent.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/MessageEvent.h"

namespace {

using common::achievement::events::AchievementCountEvent;
using scenes::home::events::EnemyWaitingEvent;
using scenes::home::models::data::Enemy;
using scenes::home::models::data::EnemyState;
using testing_support::HomeFieldWorld;
using Json = nlohmann::json;

// Gives each monster as "type@line/order", for example "m001@2/1", in the order of the model's
// list, so one comparison checks kind, line and place together. The const_cast lets callers hand
// over a const world although enemies() is reached through a non-const one; nothing is changed
// here.
std::vector<std::string> slotsOf(const HomeFieldWorld& w) {
    std::vector<std::string> slots;
    for (const Enemy* enemy : const_cast<HomeFieldWorld&>(w).enemies().enemyList()) {
        slots.push_back(enemy->param().type() + "@" + std::to_string(enemy->location().lineId()) + "/" +
                        std::to_string(enemy->location().order()));
    }
    return slots;
}

TEST(EnemySlots, AFirstVisitFillsEveryStandFourPerLine) {
    HomeFieldWorld w;
    w.enter();
    std::map<int, int> perLine;
    for (const Enemy* enemy : w.enemies().enemyList()) {
        ++perLine[enemy->location().lineId()];
        EXPECT_EQ(enemy->position(), Enemy::standOf(enemy->location().lineId(), enemy->location().order()));
        EXPECT_EQ(enemy->param().currentHp(), enemy->param().maxHp());
    }
    EXPECT_EQ(perLine, (std::map<int, int>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    // Ids start just above a billion, so the first monster made on a visit has 1'000'000'001.
    EXPECT_EQ(w.enemies().enemyList().front()->id(), 1'000'000'001);
}

// Rarities 2 to 4 weigh double: (7000, 2000, 900, 100) gives about 53.8, 30.8, 13.8 and 1.5 %.
TEST(EnemySlots, MonstersAreDrawnByTheFieldsRarityWeights) {
    HomeFieldWorld w(7);
    w.enter();
    std::map<int, int> counts;
    int total = 0;
    for (int visit = 0; visit < 250; ++visit) {
        // The reset comes before the count, so the monsters made by enter() itself are left out.
        // At 20 monsters a visit, 250 visits give about 5000 draws.
        w.home().reset();
        for (const Enemy* enemy : w.enemies().enemyList()) {
            ++counts[w.get<models::MonsterDataModel>().getDataById(enemy->param().type())->rarity];
            ++total;
        }
    }
    // The divisor is the sum of the weights after doubling: 7000 + 2 × 2000 + 2 × 900 + 2 × 100 =
    // 13000.
    const std::map<int, double> expected = {
        {1, 7000.0 / 13000}, {2, 4000.0 / 13000}, {3, 1800.0 / 13000}, {4, 200.0 / 13000}};
    for (const auto& [rarity, share] : expected) {
        // With about 5000 draws the largest share, 0.538, has a standard error near 0.007, so 0.02
        // leaves room for chance while a missing doubling (0.7 for rarity 1) would still fail.
        EXPECT_NEAR(static_cast<double>(counts[rarity]) / total, share, 0.02) << "rarity " << rarity;
    }
}

TEST(EnemySlots, SavedMonstersComeBackOnTheirLinesAndDueRefillsAreMadeOnlyOnceRefillsAreOn) {
    struct Case {
        bool feverDone;
        std::size_t monsters;
        std::size_t pending;
    };
    // Three monsters are saved and two refill times are stored, one of them already due. With
    // refills on, the due one becomes a fourth monster and one time stays pending; with refills
    // off, both times are kept and three monsters stand.
    for (const Case& c : {Case{true, 4, 1}, Case{false, 3, 2}}) {
        HomeFieldWorld w;
        const double now = static_cast<double>(w.world.game.clock.epochMs());
        // The saved entries hold a line but no order. Places are handed out in the sequence of the
        // array, which is why m001, m002 and m003 must come back as 2/1, 2/2 and 2/3.
        w.store().data() = {{"enemy",
                             {{{"type", "m001"}, {"lineId", 2}},
                              {{"type", "m002"}, {"lineId", 2}},
                              {{"type", "m003"}, {"lineId", 2}}}},
                            {"repop", {now - 1000, now + 5000}}};
        if (c.feverDone) w.completeScript("fever001");
        w.enter();
        SCOPED_TRACE(c.feverDone ? "refills on" : "refills off");
        const auto slots = slotsOf(w);
        // This has to stop the test on a mismatch, since the next check reads three elements from
        // the start of the list.
        ASSERT_EQ(slots.size(), c.monsters);
        EXPECT_EQ(std::vector<std::string>(slots.begin(), slots.begin() + 3),
                  (std::vector<std::string>{"m001@2/1", "m002@2/2", "m003@2/3"}));
        EXPECT_EQ(w.enemies().repopList().size(), c.pending);
        // The later time sits at the back in both cases: alone when the due one was used up,
        // behind it when it was not.
        EXPECT_EQ(w.enemies().repopList().back(), now + 5000);
        // The due refill stands at once on a line with the fewest monsters, not on line 2.
        if (c.feverDone) {
            EXPECT_NE(w.enemies().enemyList().back()->location().lineId(), 2);
        }
    }
}

TEST(EnemySlots, LeavingAndComingBackKeepsTheStandingMonstersAndTheRefillTimes) {
    HomeFieldWorld w;
    w.completeScript("fever001");
    w.enter();
    // A monster placed on its stand enters its waiting state on its first step, so one tick is run
    // before the hit.
    w.tick();
    Enemy& hit = *w.enemies().enemyList()[3];
    hit.damage(9999);  // flying away: it does not come back, its refill time does
    w.tick();
    const auto standing = slotsOf(w);
    w.leave();
    const Json saved = w.store().saved();
    EXPECT_EQ(saved["enemy"].size(), 19u);
    EXPECT_EQ(saved["repop"].size(), 1u);
    // The clock has not moved since the hit, so the stored refill time is not yet due and the
    // field returns with 19 monsters instead of topping itself up to 20.
    w.enter();
    EXPECT_EQ(w.enemies().enemyList().size(), 19u);
    EXPECT_EQ(w.enemies().repopList().size(), 1u);
}

TEST(EnemySlots, ACapturePaysOnceInTheTickOfTheHitAndItsSlotRefillsAfterTheRespawnTime) {
    HomeFieldWorld w;
    w.completeScript("fever001");
    // The capture roll is a draw scaled to 0 to 100 that must fall below this rate, so 100 makes
    // each hit that kills a capture. The rows are changed before enter() because the monsters are
    // made there.
    for (auto& row : w.get<models::MonsterDataModel>().list()) row.capture = 100;
    // A recorded event appears in sent as its name, followed by a space and the text from the
    // formatter when one is given; events recorded without one show the bare name.
    w.world.record(events::ExpEvent::ADD, [](const framework::Event& e) {
        return std::to_string(static_cast<const events::ExpEvent&>(e).value());
    });
    w.world.record(events::GoldEvent::ADD, [](const framework::Event& e) {
        return std::to_string(static_cast<const events::GoldEvent&>(e).value());
    });
    w.world.record(popup::book::events::BookRegisterEvent::ENEMY);
    w.world.record(scenes::cage::events::CageMonsterEvent::REGISTER);
    w.world.record(AchievementCountEvent::CAPTURE);
    w.world.record(core::sound::events::SoundPlayEvent::SE, [](const framework::Event& e) {
        return static_cast<const core::sound::events::SoundPlayEvent&>(e).name();
    });
    w.enter();
    w.tick();
    // Looks a monster up by its slot instead of its index in the list, and gives null for an empty
    // slot. The calls below dereference the result directly, which relies on the field having just
    // been filled.
    const auto front = [&w](int lineId, int order) -> Enemy* {
        for (Enemy* enemy : w.enemies().enemyList()) {
            if (enemy->location().lineId() == lineId && enemy->location().order() == order) return enemy;
        }
        return nullptr;
    };
    // Both references are taken before the hit, because after it the slot 2/1 belongs to the
    // monster from behind.
    Enemy& caught = *front(2, 1);
    Enemy& second = *front(2, 2);
    caught.damage(9999);
    // States are shared objects, so a state is recognised by its address.
    ASSERT_EQ(&caught.state(), &EnemyState::CAPTURED);
    w.tick();
    // Twice the monster's EXP, its gold, then the book, the cage and the count.
    EXPECT_EQ(w.world.sent,
              (std::vector<std::string>{"events.ExpEvent.add " + std::to_string(2 * caught.param().exp()),
                                        "events.GoldEvent.add " + std::to_string(caught.param().gold()),
                                        "popup.book.events.BookRegisterEvent.enemy",
                                        "scenes.cage.events.CageMonsterEvent.register",
                                        "common.achievement.events.AchievementCountEvent.capture"}));
    EXPECT_EQ(w.get<scenes::home::models::BootyModel>().bootyList().size(), 1u);
    EXPECT_EQ(w.home().field()->numDefeated, 1);
    // Order 0 means that the monster holds no stand in its line any more, although it is still in
    // flight.
    EXPECT_EQ(caught.location().order(), 0);
    EXPECT_EQ(second.location().order(), 1) << "the monster behind moves up";
    // The refill time is an absolute one: the clock at the tick of the hit plus 20'000 ms.
    EXPECT_EQ(w.enemies().repopList(),
              std::vector<double>{static_cast<double>(w.world.game.clock.epochMs()) + 20'000});

    // It comes down by the cage 49 ticks later; nothing more is paid.
    w.world.sent.clear();
    // One tick of flight has passed already, so 1 + 48 + 1 makes the landing fall on the 50th
    // step.
    w.tick(48);
    EXPECT_TRUE(w.world.sent.empty());
    w.tick();
    EXPECT_EQ(w.world.sent, (std::vector<std::string>{"core.sound.events.SoundPlayEvent.se se07_collect"}));
    EXPECT_TRUE(w.get<scenes::home::models::HomeCageModel>().cageList().front()->isBouncing());
    EXPECT_EQ(w.enemies().enemyList().size(), 19u);

    // 20 s after the hit a new monster walks in from the left edge to the back of the shortest line.
    w.advanceMs(19'999);
    // Ticks leave the clock where it is, so the 50 ticks of flight took nothing off the wait: at
    // 19'999 ms the refill is still one millisecond short.
    w.tick();
    EXPECT_EQ(w.enemies().enemyList().size(), 19u);
    w.advanceMs(1);
    w.tick();
    ASSERT_EQ(w.enemies().enemyList().size(), 20u);
    const Enemy& refill = *w.enemies().enemyList().back();
    EXPECT_EQ(refill.location().lineId(), 2);
    EXPECT_EQ(refill.location().order(), 4);
    EXPECT_EQ(&refill.state(), &EnemyState::APPEAR);
    EXPECT_EQ(refill.position().x, -50);
    EXPECT_TRUE(w.enemies().repopList().empty());
}

TEST(EnemySlots, AKnockedAwayMonsterPaysNothing) {
    HomeFieldWorld w;
    // No roll falls below a rate of 0, so the hit always knocks the monster away.
    for (auto& row : w.get<models::MonsterDataModel>().list()) row.capture = 0;
    w.world.record(events::ExpEvent::ADD);
    w.world.record(events::GoldEvent::ADD);
    w.enter();
    w.tick();
    w.enemies().enemyList().front()->damage(9999);
    w.tick(60);
    EXPECT_TRUE(w.world.sent.empty());
    EXPECT_TRUE(w.get<scenes::home::models::BootyModel>().bootyList().empty());
    // The refill time is noted even though refills are off here, since "fever001" was not
    // completed.
    EXPECT_EQ(w.enemies().repopList().size(), 1u);
}

// The heroine speaks up too, once her first lesson ("stage01_201") is done.
TEST(EnemySlots, TheLastMonsterGoneWithRefillsOffShowsTheWaitingMarkUnlessTheBarIsFull) {
    struct Case {
        bool full, lessonDone;
        std::vector<std::string> sent;
    };
    const std::string waiting = "scenes.home.events.EnemyWaitingEvent.start";
    const std::string message = "scenes.home.events.MessageEvent.show";
    for (const Case& c :
         {Case{false, false, {waiting}}, Case{false, true, {waiting, message}}, Case{true, true, {}}}) {
        SCOPED_TRACE(std::string(c.full ? "bar full" : "bar not full") +
                     (c.lessonDone ? ", lesson done" : ""));
        HomeFieldWorld w;
        // Just these two kinds are recorded, so the ExpEvent that fills the bar below and whatever
        // captures pay do not show up in sent.
        w.world.record(EnemyWaitingEvent::START);
        w.world.record(scenes::home::events::MessageEvent::SHOW);
        if (c.lessonDone) w.completeScript("stage01_201");
        w.enter();
        w.tick();
        w.advanceMs(30000);  // past the heroine's quiet time
        if (c.full) w.dispatch(events::ExpEvent(events::ExpEvent::ADD, 1000));
        // The whole field is hit before the next tick, so the model settles 20 losses in one step
        // and the mark and the message must each be sent once, not once per monster.
        for (Enemy* enemy : w.enemies().enemyList()) enemy->damage(9999);
        w.tick();
        EXPECT_EQ(w.enemies().repopList().size(), 20u);
        EXPECT_EQ(w.world.sent, c.sent);
    }
}

}  // namespace
