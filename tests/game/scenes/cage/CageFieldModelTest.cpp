#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/support/TestContext.h"
#include "models/MonsterCommentDataModel.h"
#include "models/data/MonsterData.h"
#include "platform/time/ScriptedRandom.h"
#include "scenes/cage/events/MonsterEvent.h"
#include "scenes/cage/events/TweetEvent.h"
#include "scenes/cage/models/CageFieldModel.h"
#include "scenes/cage/models/data/MonsterState.h"

namespace {

using scenes::cage::events::MonsterEvent;
using scenes::cage::events::TweetEvent;
using scenes::cage::models::CageFieldModel;
using scenes::cage::models::data::CageMonster;
using scenes::cage::models::data::Monster;
using scenes::cage::models::data::MonsterState;

// Draws that put a monster at (x, y) of the area, facing left, standing until it is tapped (a first
// count of 0), its frames first changing after 250 ms.
std::vector<double> standingAt(double x, double y) {
    return {(x - 20) / 600, (y - 300) / 500, 0.2, 0, 0.5};
}

// The cage field on its own, over a scripted model stream, with the comments of "m1" (weights 3 and 1)
// and "m3" (weight 0); "m2" has none. Ticks are counted, and the field's notices are noted with the
// tick they came in.
struct CageFieldWorld {
    explicit CageFieldWorld(std::vector<double> draws) : random(std::move(draws)) {
        game.mapService<platform::RandomSource>(random);
        auto& injector = game.context->injector();
        injector.mapSingleton<CageFieldModel>();
        injector.mapSingleton<models::MonsterCommentDataModel>();
        game.get<models::MonsterCommentDataModel>().setDataList(
            {{"m1", "one", 3}, {"m3", "never", 0}, {"m1", "two", 1}});
        auto note = [this](const framework::Event& event) {
            std::ostringstream line;
            line << ticks << " " << event.type().str().substr(std::string("scenes.cage.events.").size());
            if (const auto* tweet = dynamic_cast<const TweetEvent*>(&event)) {
                line << " " << tweet->id() << (tweet->message().empty() ? "" : " " + tweet->message());
            }
            sent.push_back(line.str());
        };
        for (const auto type : {MonsterEvent::CREATE, TweetEvent::CREATE, TweetEvent::REMOVE}) {
            game.context->bus().addListener(type, note);
        }
    }

    CageFieldModel& field() { return game.get<CageFieldModel>(); }
    Monster& monster(int id) { return *field().monsterList().at(id - 1); }
    void fill(const std::vector<std::string>& codes) {
        std::vector<CageMonster> list;
        for (const auto& code : codes) {
            models::data::MonsterData row;
            row.id = code;
            row.center = {12, 12};
            row.foot = {12, 24};
            list.emplace_back(row);
        }
        field().setMonsterList(list);
    }
    void run(int count) {
        for (int i = 0; i < count; ++i) {
            ++ticks;
            field().update();
        }
    }
    // Runs until the monster's state changes, at most `limit` ticks; the ticks run.
    int runUntilChange(int id, int limit = 5000) {
        const MonsterState* before = &monster(id).state();
        int ran = 0;
        while (&monster(id).state() == before && ran < limit) {
            run(1);
            ++ran;
        }
        return ran;
    }
    void tap(platform::Point finger) { field().swipeField(finger); }

    platform::ScriptedRandom random;
    testing_support::TestContext game;
    int ticks = 0;
    std::vector<std::string> sent;
};

std::string where(const Monster& monster) {
    std::ostringstream text;
    text << monster.state().type() << " " << monster.position().x << "," << monster.position().y << " scale "
         << monster.scale().x;
    return text.str();
}

TEST(CageFieldModel, AMonsterWaitsWalksEasedPausesAndWaitsAgain) {
    // At (600, 500) facing right, a first wait of 3 ticks, then a walk at angle 0, a rest of 600 + 450
    // ticks and a walk at angle π.
    CageFieldWorld w({580.0 / 600, 0.4, 0.7, 3.5 / 1800, 0.5, 0, 0.25, 0.5});
    w.fill({"m1"});
    const Monster& m = w.monster(1);
    EXPECT_EQ(where(m), "wait 600,500 scale -2");
    EXPECT_EQ(m.pivot(), (platform::Point{12, 24}));
    EXPECT_EQ(m.zPosition(), 0);
    EXPECT_FLOAT_EQ(m.alpha(), 0.999);

    std::vector<std::string> trace;
    const auto note = [&](int ran) {
        trace.push_back(std::to_string(w.ticks) + " (" + std::to_string(ran) + ") " + where(m));
    };
    note(w.runUntilChange(1));
    // 700 would leave the area, so the step goes the other way and the monster turns left.
    w.run(150);
    EXPECT_NEAR(m.position().x, 600 - 100 * 0.125, 0.01) << "a quarter of the time, an eighth of the way";
    w.run(150);
    EXPECT_NEAR(m.position().x, 550, 0.01) << "half the time, half the way";
    EXPECT_EQ(m.position().y, 500);
    note(300 + w.runUntilChange(1));
    note(w.runUntilChange(1));
    note(w.runUntilChange(1));
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "3 (3) walk 600,500 scale 2",
                         "603 (600) tweet 500,500 scale 2",
                         "723 (120) wait 500,500 scale 2",
                         "1773 (1050) walk 500,500 scale 2",
                     }));
    // The pause after a walk is silent; its end still asks for the balloon to go.
    EXPECT_EQ(w.sent, (std::vector<std::string>{"1 MonsterEvent.create", "723 TweetEvent.remove 1"}));
}

TEST(CageFieldModel, AWalkTargetThatWouldLeaveTheAreaIsMirroredAxisByAxis) {
    struct Case {
        const char* name;
        platform::Point from;
        double angleDraw;
        platform::Point target;
        float scale;
    };
    const std::vector<Case> cases = {
        {"right edge", {600, 500}, 0, {500, 500}, 2},
        {"inside", {320, 500}, 0, {420, 500}, -2},
        {"left edge", {70, 500}, 0.5, {170, 500}, -2},
        {"exactly on the bottom edge stays", {320, 700}, 0.25, {320, 800}, -2},
        {"past the top edge", {320, 350}, 0.75, {320, 450}, -2},
    };
    for (const auto& c : cases) {
        auto draws = standingAt(c.from.x, c.from.y);
        draws[2] = 0.7;         // facing right, so that only a left step turns it
        draws[3] = 1.5 / 1800;  // walks on its first tick
        draws.push_back(c.angleDraw);
        CageFieldWorld w(draws);
        w.fill({"m1"});
        w.run(601);
        const Monster& m = w.monster(1);
        ASSERT_EQ(&m.state(), &MonsterState::TWEET) << c.name;
        EXPECT_NEAR(m.position().x, c.target.x, 1e-3) << c.name;
        EXPECT_NEAR(m.position().y, c.target.y, 1e-3) << c.name;
        EXPECT_EQ(m.scale().x, c.scale) << c.name;
    }
}

TEST(CageFieldModel, ATappedMonsterHopsThreeTimesAndSpeaksUntilItsThirdLanding) {
    CageFieldWorld w(standingAt(320, 550));
    w.fill({"m1"});
    w.run(1);
    w.tap({320, 540});
    const Monster& m = w.monster(1);
    ASSERT_EQ(&m.state(), &MonsterState::JUMP);
    std::vector<int> landings;
    std::vector<double> heights{0};
    double lastSpeed = m.zSpeed();
    const int tapped = w.ticks;
    while (&m.state() == &MonsterState::JUMP && w.ticks < tapped + 200) {
        w.run(1);
        heights.back() = std::min(heights.back(), m.zPosition());
        if ((lastSpeed > 0 && m.zSpeed() < 0) || &m.state() != &MonsterState::JUMP) {
            landings.push_back(w.ticks - tapped);
            heights.push_back(0);
        }
        lastSpeed = m.zSpeed();
        EXPECT_EQ(m.position(), (platform::Point{320, 550})) << "hops where it stands";
    }
    EXPECT_EQ(landings, (std::vector<int>{39, 77, 115}));
    EXPECT_NEAR(heights[0], -19, 0.01);
    EXPECT_NEAR(heights[1], -17.1, 0.01);
    EXPECT_NEAR(heights[2], -19, 0.01);
    EXPECT_EQ(m.zPosition(), 0);
    EXPECT_EQ(&m.state(), &MonsterState::WAIT);
    EXPECT_EQ(w.sent, (std::vector<std::string>{"1 MonsterEvent.create", "1 TweetEvent.create 1 one",
                                                "116 TweetEvent.remove 1"}));
}

TEST(CageFieldModel, CommentsArePickedByWeightFromTheModelStream) {
    auto draws = standingAt(320, 550);
    // The picks: 0.74 and 0.76 fall either side of the first comment's share of 3 in 4; between the
    // taps, the rest after the hops draws once.
    draws.insert(draws.end(), {0.74, 0.5, 0.76, 0.5});
    CageFieldWorld w(draws);
    w.fill({"m1"});
    w.tap({320, 540});
    w.run(115);
    w.tap({320, 540});
    EXPECT_EQ(w.sent, (std::vector<std::string>{"0 TweetEvent.create 1 one", "1 MonsterEvent.create",
                                                "115 TweetEvent.remove 1", "115 TweetEvent.create 1 two"}));

    // Kinds without a comment that can be picked hop in silence.
    for (const char* code : {"m2", "m3"}) {
        CageFieldWorld silent(standingAt(320, 550));
        silent.fill({code});
        silent.tap({320, 540});
        EXPECT_EQ(&silent.monster(1).state(), &MonsterState::JUMP) << code;
        EXPECT_TRUE(silent.sent.empty()) << code;
    }
}

TEST(CageFieldModel, ATouchReachesTheFirstStandingMonsterWhoseFeetItCovers) {
    struct Case {
        const char* name;
        platform::Point finger;
        bool hops;
    };
    // The monster stands at (320, 550): the touch covers 32 px to either side and 64 px below it.
    const std::vector<Case> cases = {
        {"on the ground point", {320, 550}, true}, {"64 px above it", {320, 487}, true},
        {"65 px above it", {320, 486}, false},     {"1 px below it", {320, 551}, false},
        {"32 px to its left", {352, 550}, true},   {"32 px to its right", {288, 550}, false},
        {"31 px to its right", {289, 550}, true},
    };
    for (const auto& c : cases) {
        CageFieldWorld w(standingAt(320, 550));
        w.fill({"m2"});
        w.tap(c.finger);
        EXPECT_EQ(&w.monster(1).state() == &MonsterState::JUMP, c.hops) << c.name;
    }

    // Three monsters under one finger: the lowest id hops first, whichever is drawn in front; a
    // hopping one is passed over; with all of them hopping the touch does nothing.
    auto draws = standingAt(320, 550);
    for (const double y : {560.0, 540.0}) {
        const auto more = standingAt(320, y);
        draws.insert(draws.end(), more.begin(), more.end());
    }
    CageFieldWorld w(draws);
    w.fill({"m2", "m2", "m2"});
    std::vector<std::string> hopping;
    for (int tap = 0; tap < 4; ++tap) {
        w.tap({320, 530});
        std::string now;
        for (int id = 1; id <= 3; ++id) now += &w.monster(id).state() == &MonsterState::JUMP ? "J" : "-";
        hopping.push_back(now);
        w.run(10);
    }
    EXPECT_EQ(hopping, (std::vector<std::string>{"J--", "JJ-", "JJJ", "JJJ"}));
}

TEST(CageFieldModel, ATapCutsAWalkOrAPauseShortAndTheCycleGoesOnFromThere) {
    // Walks from (320, 550) at angle 0 on the 3rd tick and again after its hops; rests of exactly 600
    // ticks.
    auto draws = standingAt(320, 550);
    draws[3] = 3.5 / 1800;
    draws.insert(draws.end(), {0, 0, 0, 0});
    CageFieldWorld w(draws);
    w.fill({"m2"});
    const Monster& m = w.monster(1);
    w.run(303);  // half-way
    const platform::Point halfWay = m.position();
    EXPECT_NEAR(halfWay.x, 370, 0.01);
    w.tap({halfWay.x, halfWay.y - 10});
    w.run(115);
    EXPECT_EQ(m.position(), halfWay) << "the cut walk is dropped";
    EXPECT_EQ(&m.state(), &MonsterState::WAIT);
    EXPECT_EQ(w.runUntilChange(1), 600);
    EXPECT_EQ(&m.state(), &MonsterState::WALK);
    w.run(600);
    ASSERT_EQ(&m.state(), &MonsterState::TWEET);
    EXPECT_NEAR(m.position().x, halfWay.x + 100, 1e-3) << "the next walk starts where the hops were";

    // A tap in the pause after that walk: the pause's balloon removal comes before the new balloon.
    w.sent.clear();
    w.tap({m.position().x, m.position().y - 10});
    EXPECT_EQ(w.sent, (std::vector<std::string>{std::to_string(w.ticks) + " TweetEvent.remove 1"}));
    EXPECT_EQ(&m.state(), &MonsterState::JUMP);
}

TEST(CageFieldModel, TheViewIsToldOfANewListOnceOnTheTickAfterIt) {
    CageFieldWorld w(standingAt(320, 550));
    w.fill({});
    w.run(3);
    EXPECT_TRUE(w.sent.empty()) << "an empty cage has nothing to create";
    w.tap({320, 540});

    w.fill({"m1", "m2"});
    EXPECT_EQ(w.field().createMonsterList().size(), 2u);
    w.run(3);
    EXPECT_EQ(w.sent, (std::vector<std::string>{"4 MonsterEvent.create"}));
    EXPECT_TRUE(w.field().createMonsterList().empty());
    EXPECT_TRUE(w.field().removeMonsterList().empty());

    // Entering again: new monsters with ids from 1, and the old ones' frame timers stopped.
    const auto timersBefore = w.game.timers.activeCount();
    w.fill({"m2", "m1", "m3"});
    EXPECT_EQ(w.game.timers.activeCount(), timersBefore - 2 + 3);
    std::vector<std::string> ids;
    for (const auto& monster : w.field().monsterList()) {
        ids.push_back(std::to_string(monster->id()) + monster->param().type);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1m2", "2m1", "3m3"}));
    w.run(1);
    EXPECT_EQ(w.sent.back(), "7 MonsterEvent.create");
}

TEST(CageFieldModel, FramesAlternateOnTheWallClockUntilTheFieldIsLeft) {
    CageFieldWorld w(standingAt(320, 550));  // first change after 250 ms
    w.fill({"m1"});
    const Monster& m = w.monster(1);
    std::vector<std::string> frames{m.anime()};
    for (const int ms : {249, 1, 499, 1, 500}) {
        w.game.advanceMs(ms);
        frames.push_back(m.anime());
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"m1_1", "m1_1", "m1_2", "m1_2", "m1_1", "m1_2"}));
    w.field().dispose();
    w.game.advanceMs(2000);
    EXPECT_EQ(m.anime(), "m1_2");
    EXPECT_EQ(w.game.timers.activeCount(), 0u);
}

TEST(CageFieldModel, MonstersNeverLeaveTheArea) {
    testing_support::TestContext game;
    game.context->injector().mapSingleton<CageFieldModel>();
    game.context->injector().mapSingleton<models::MonsterCommentDataModel>();
    auto& field = game.get<CageFieldModel>();
    models::data::MonsterData row;
    row.id = "m1";
    field.setMonsterList(std::vector<CageMonster>(40, CageMonster(row)));
    for (int tick = 0; tick < 20000; ++tick) {
        field.update();
        for (const auto& monster : field.monsterList()) {
            const auto p = monster->position();
            ASSERT_TRUE(p.x >= 20 && p.x <= 620 && p.y >= 300 && p.y <= 800)
                << "monster " << monster->id() << " at " << p.x << "," << p.y << " on tick " << tick;
        }
    }
}

}  // namespace
