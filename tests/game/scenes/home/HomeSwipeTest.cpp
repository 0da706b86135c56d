/*
 * Tests how the field turns finger events into the hero's attacks. START and UPDATE over a monster
 * mark and queue it, a waiting hero is sent to the head of the queue at once, and COMPLETE with
 * the hero still waiting makes it pretend. SwipeWorld gives each test a fresh, entered and
 * once-ticked field; results are read from the queue length, the hero's state and the recorded
 * START and PRETEND notices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "events/ExpEvent.h"
#include "game/support/HomeFieldWorld.h"
#include "scenes/home/events/PlayerAttackEvent.h"

namespace {

using scenes::home::events::PlayerAttackEvent;
using scenes::home::events::SwipeEvent;
using scenes::home::models::data::Enemy;
using scenes::home::models::data::EnemyState;
using scenes::home::models::data::PlayerState;
using testing_support::HomeFieldWorld;

// A first visit: twenty monsters at their stands, the hero waiting, the chain's notices recorded.
struct SwipeWorld {
    SwipeWorld() {
        // Recording begins before the entry, so the counts below cover everything since the world
        // was built.
        for (const auto type : {PlayerAttackEvent::START, PlayerAttackEvent::PRETEND}) w.world.record(type);
        w.enter();
        w.tick();
    }
    // Finds a monster by its line and its place in that line, or null if the place is empty. The
    // tests dereference the result directly, so they may name only places that a first visit
    // fills.
    Enemy* at(int lineId, int order) {
        for (Enemy* enemy : w.enemies().enemyList()) {
            if (enemy->location().lineId() == lineId && enemy->location().order() == order) return enemy;
        }
        return nullptr;
    }
    // A point inside this monster's touch box and no other's.
    static platform::Point on(const Enemy& enemy) { return {enemy.position().x, enemy.position().y - 30}; }
    static platform::Point nowhere() { return {600, 100}; }
    std::size_t starts() const { return count("start"); }
    std::size_t pretends() const { return count("pretend"); }
    std::size_t count(const std::string& word) const {
        std::size_t n = 0;
        // The whole line is compared, so word must be the exact end of the event's type name; a
        // match adds 1.
        for (const auto& line : w.world.sent) n += line == "scenes.home.events.PlayerAttackEvent." + word;
        return n;
    }
    // Needs a hero in the list, which the constructor's entry provides; front() on an empty list
    // is undefined.
    scenes::home::models::data::Player& hero() { return *w.players().playerList().front(); }

    HomeFieldWorld w;
};

TEST(HomeSwipe, TheQueueRules) {
    struct Case {
        const char* name;
        std::function<void(SwipeWorld&)> run;
        std::size_t queued, starts, pretends;
        PlayerState hero;
    };
    const std::vector<Case> cases = {
        {"a tap on a monster sends the hero at once; the end of the touch finds it busy",
         [](SwipeWorld& s) {
             s.w.swipe(SwipeEvent::START, SwipeWorld::on(*s.at(2, 1)));
             s.w.swipe(SwipeEvent::COMPLETE, SwipeWorld::on(*s.at(2, 1)));
         },
         0, 1, 0, PlayerState::Attack},
        {"a swipe across three monsters queues them in the order the finger reaches them",
         [](SwipeWorld& s) {
             s.w.swipe(SwipeEvent::START, SwipeWorld::on(*s.at(2, 1)));
             // The first monster leaves the queue at once because the hero was free to go for it,
             // so three monsters touched leave two waiting.
             s.w.swipe(SwipeEvent::UPDATE, SwipeWorld::on(*s.at(2, 2)));
             s.w.swipe(SwipeEvent::UPDATE, SwipeWorld::on(*s.at(2, 3)));
         },
         2, 1, 0, PlayerState::Attack},
        {"a monster under the finger for several moves is queued once",
         [](SwipeWorld& s) {
             s.w.swipe(SwipeEvent::START, SwipeWorld::on(*s.at(2, 1)));
             // The first move marks the monster as targeted, and a targeted monster is no longer
             // picked, so the other four moves find nothing.
             for (int i = 0; i < 5; ++i) s.w.swipe(SwipeEvent::UPDATE, SwipeWorld::on(*s.at(3, 1)));
         },
         1, 1, 0, PlayerState::Attack},
        {"lifting the finger with the hero waiting pretends, monster or not",
         [](SwipeWorld& s) {
             s.w.swipe(SwipeEvent::START, SwipeWorld::nowhere());
             s.w.swipe(SwipeEvent::COMPLETE, SwipeWorld::on(*s.at(2, 1)));
         },
         0, 0, 1, PlayerState::Wait},
        {"with the EXP bar full nothing is marked, queued or sent",
         [](SwipeWorld& s) {
             // 1000 EXP is enough to fill the bar at the starting level, which must silence even
             // the PRETEND at the end of the touch.
             s.w.dispatch(events::ExpEvent(events::ExpEvent::ADD, 1000));
             s.w.swipe(SwipeEvent::START, SwipeWorld::on(*s.at(2, 1)));
             s.w.swipe(SwipeEvent::COMPLETE, SwipeWorld::on(*s.at(2, 1)));
             EXPECT_FALSE(s.at(2, 1)->isTargeted());
         },
         0, 0, 0, PlayerState::Wait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, because marks, queue and hero state would otherwise carry
        // over into the next.
        SwipeWorld s;
        c.run(s);
        EXPECT_EQ(s.w.home().queuedCount(), c.queued);
        EXPECT_EQ(s.starts(), c.starts);
        EXPECT_EQ(s.pretends(), c.pretends);
        EXPECT_EQ(s.hero().state(), c.hero);
    }
}

// The touch box reaches 60 pixels to either side of the feet, 100 above them and 20 below.
TEST(HomeSwipe, TheFingerPicksAMonsterWithinItsTouchBoxEdgesIncluded) {
    SwipeWorld s;
    Enemy& picked = *s.at(0, 1);
    // With the others marked, only this one can be the answer, even where touch boxes overlap. The
    // pick itself marks nothing, so the same monster can be found again in the next case.
    for (Enemy* enemy : s.w.enemies().enemyList()) {
        if (enemy != &picked) enemy->targeted();  // out of the pick
    }
    struct Case {
        float dx, dy;
        bool picks;
    };
    // y grows downwards, so -100 is above the feet. The first two cases are opposite corners of
    // the box, which must still count; each of the others lies one pixel beyond a single side.
    for (const Case& c : {Case{60, -100, true}, Case{-60, 20, true}, Case{61, 0, false}, Case{-61, 0, false},
                          Case{0, 21, false}, Case{0, -101, false}}) {
        const platform::Point finger{picked.position().x + c.dx, picked.position().y + c.dy};
        EXPECT_EQ(s.w.enemies().getAliveEnemyOnSwipe(finger), c.picks ? &picked : nullptr)
            << c.dx << ", " << c.dy;
    }
}

TEST(HomeSwipe, AnEntryQueuedWhileTheHeroWalksHomeIsTakenByTheNextSwipeEvenWithoutAMonster) {
    SwipeWorld s;
    Enemy& first = *s.at(2, 1);
    s.w.swipe(SwipeEvent::START, SwipeWorld::on(first));
    // The dash arrives, the queue is empty: the hero walks home.
    s.w.tick(20);
    ASSERT_EQ(s.hero().state(), PlayerState::Retreat);
    Enemy& second = *s.at(1, 1);
    s.w.swipe(SwipeEvent::START, SwipeWorld::on(second));
    // A hero on the way home is not sent out again: the monster is only queued.
    EXPECT_EQ(s.w.home().queuedCount(), 1u);
    s.w.tick(30);
    ASSERT_EQ(s.hero().state(), PlayerState::Wait);
    // This touch hits no monster, so the new attack can only come from the waiting entry. It is
    // the second START, after the one for the first dash.
    s.w.swipe(SwipeEvent::START, SwipeWorld::nowhere());
    EXPECT_EQ(s.hero().state(), PlayerState::Attack);
    EXPECT_EQ(s.hero().targetId(), second.id());
    EXPECT_EQ(s.starts(), 2u);
}

// An entry whose monster has left the field, or whose record came back as another monster, is
// dropped when it reaches the head of the queue.
TEST(HomeSwipe, EntriesOfMonstersThatLeftTheFieldAreSkipped) {
    SwipeWorld s;
    s.w.swipe(SwipeEvent::START, SwipeWorld::on(*s.at(2, 1)));  // the hero goes
    Enemy& gone = *s.at(1, 1);
    Enemy& recycled = *s.at(3, 1);
    Enemy& kept = *s.at(0, 1);
    for (Enemy* enemy : {&gone, &recycled, &kept}) s.w.swipe(SwipeEvent::UPDATE, SwipeWorld::on(*enemy));
    // The hero is already busy with the monster at (2, 1), so all three later ones stay in the
    // queue, in the order they were touched.
    ASSERT_EQ(s.w.home().queuedCount(), 3u);
    gone.damage(9999);
    const int recycledId = recycled.id();
    // The same object gets a new id while its parameters and place stay the same, so a pointer to
    // it still looks valid and the id alone shows that it is another monster.
    recycled.initialize(recycledId + 100, recycled.param(), recycled.location(), true);
    // One call passes over both stale entries and returns the third. The queue is then empty,
    // which the next call reports as null.
    EXPECT_EQ(s.w.home().getNextAttackTarget(), &kept);
    EXPECT_EQ(s.w.home().getNextAttackTarget(), nullptr);
}

}  // namespace
