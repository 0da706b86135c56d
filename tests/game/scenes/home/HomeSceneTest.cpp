/*
 * Drives the home scene through entry, ticks, swipes, a fever and a second visit, and checks the
 * models and the notices that come out. Event types are registered with w.world.record before the
 * action, and w.world.sent then holds the recorded notices in the order they were sent. Entry
 * loads the atlases and builds the field, but the objects are announced by the first tick, so
 * tests that look at announcements or drawing order tick once after entering.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/alert/event/AlertEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "game/support/HomeFieldWorld.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/home/events/BootyEvent.h"
#include "scenes/home/events/BossEvent.h"
#include "scenes/home/events/CageEvent.h"
#include "scenes/home/events/EffectEvent.h"
#include "scenes/home/events/EnemyEvent.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/MeatEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"
#include "scenes/home/events/PlayerEvent.h"

namespace {

using common::indicator::events::IndicatorEvent;
using core::scene::events::SceneChangeEvent;
using core::texture::TextureFactory;
using scenes::home::events::HomeEvent;
using scenes::home::events::SwipeEvent;
using scenes::home::models::data::Enemy;
using scenes::home::models::data::EnemyState;
using testing_support::HomeFieldWorld;

TEST(HomeScene, EntryLoadsTheAtlasesOneAfterAnotherThenReportsTheSceneReady) {
    HomeFieldWorld w;
    // A script of the first level shows another heroine, so her atlas is loaded as well.
    w.get<models::TutorialDataModel>().setDataList(
        {models::data::TutorialData::make("stage01_001", "chara_102_00", "やあ", "complete", "stage01_001")});
    // The loader has to know figure102 before the entry starts, because the script's chara_102_00
    // makes the entry ask for that atlas.
    w.assets.addAtlas("figure102", {{"x", 0, 0, 1, 1}});
    w.world.record(IndicatorEvent::START);
    w.world.record(IndicatorEvent::COMPLETE);
    w.world.record(SceneChangeEvent::COMPLETE,
                   [](const framework::Event& e) { return static_cast<const SceneChangeEvent&>(e).name(); });
    // INIT is dispatched directly, so the test can look at the entry while its first load is still
    // pending; settle() below then lets the loads run to their end.
    w.dispatch(HomeEvent(HomeEvent::INIT));
    EXPECT_EQ(w.world.sent, (std::vector<std::string>{"common.indicator.events.IndicatorEvent.start"}));
    // home.atf has been asked for and chara.atf has not: a later atlas is requested only once the
    // one before it has arrived.
    EXPECT_EQ(w.assets.loader.requestCount("home.atf"), 1);
    EXPECT_EQ(w.assets.loader.requestCount("chara.atf"), 0);
    w.assets.settle();
    for (const char* atlas : {"home", "background_grass", "chara", "story", "figure102", "figure101"}) {
        EXPECT_TRUE(TextureFactory::getInstance(atlas).isLoaded()) << atlas;
    }
    // sent is never cleared here, so the start notice stays at the head. The describer given to
    // record adds the scene's name after a space, hence "complete home".
    EXPECT_EQ(w.world.sent, (std::vector<std::string>{"common.indicator.events.IndicatorEvent.start",
                                                      "common.indicator.events.IndicatorEvent.complete",
                                                      "core.scene.events.SceneChangeEvent.complete home"}));
    ASSERT_NE(w.home().field(), nullptr);
    EXPECT_EQ(w.home().field()->id, "field1");
    // The atlas is reached by name through a static call and not through w, so the one added for
    // this test is released by hand.
    TextureFactory::getInstance("figure102").dispose();
}

TEST(HomeScene, AnAtlasThatFailsEndsTheEntryWithTheAlert) {
    HomeFieldWorld w;
    w.assets.loader.set("story.xml", "");
    // The failure is set for four requests in a row. The entry must then end in the alert, with no
    // SceneChangeEvent.complete among the recorded notices.
    w.assets.loader.failNext("story.atf", 4);
    w.world.record(SceneChangeEvent::COMPLETE);
    w.world.record(common::alert::event::AlertEvent::OPEN);
    w.enter();
    EXPECT_EQ(w.world.sent, (std::vector<std::string>{"common.alert.event.AlertEvent.open"}));
    // figure101 comes after story in the loading order, so no request for it shows that the chain
    // stops at the failed atlas.
    EXPECT_EQ(w.assets.loader.requestCount("figure101.atf"), 0);
}

TEST(HomeScene, TheFirstTickAnnouncesEveryObjectKindByKindInStepOrder) {
    HomeFieldWorld w;
    namespace ev = scenes::home::events;
    // Booty, meat, boss and effect notices are recorded too, although none is expected: the exact
    // comparison below then also proves that empty kinds stay silent.
    for (const auto type :
         {ev::PlayerEvent::CREATE, ev::EnemyEvent::CREATE, ev::BootyEvent::CREATE, ev::MeatEvent::CREATE,
          ev::BossEvent::CREATE, ev::CageEvent::CREATE, ev::EffectEvent::CREATE}) {
        w.world.record(type);
    }
    w.enter();
    ASSERT_EQ(w.enemies().enemyList().size(), 20u);
    EXPECT_TRUE(w.world.sent.empty()) << "nothing is announced before the first tick";
    w.tick();
    // One EnemyEvent stands for all twenty monsters, which wait together in the batch list; a
    // notice per monster would give twenty lines here.
    EXPECT_EQ(w.world.sent, (std::vector<std::string>{"scenes.home.events.PlayerEvent.create",
                                                      "scenes.home.events.EnemyEvent.create",
                                                      "scenes.home.events.CageEvent.create"}));
    EXPECT_EQ(w.enemies().createEnemyList().size(), 0u) << "the batch list is emptied after its notice";
    w.tick(30);
    // Thirty more ticks add nothing to the three notices, so an object is announced once and not
    // again on later ticks.
    EXPECT_EQ(w.world.sent.size(), 3u);
}

TEST(HomeScene, SwipesAndFeversAreAnsweredOnlyWhileTheSceneIsShown) {
    HomeFieldWorld w;
    w.world.record(scenes::home::events::PlayerAttackEvent::PRETEND);
    // The same swipe is sent before, during and after the visit. Only the middle one may produce a
    // PRETEND, so the count goes 0, 1, 1.
    w.swipe(SwipeEvent::COMPLETE, {0, 0});
    EXPECT_TRUE(w.world.sent.empty());
    w.enter();
    w.swipe(SwipeEvent::COMPLETE, {0, 0});
    EXPECT_EQ(w.world.sent.size(), 1u);
    w.leave();
    w.swipe(SwipeEvent::COMPLETE, {0, 0});
    w.dispatch(scenes::home::events::FeverEvent(scenes::home::events::FeverEvent::START));
    EXPECT_EQ(w.world.sent.size(), 1u);
    EXPECT_TRUE(w.get<scenes::home::models::MeatModel>().meatList().empty());
}

// Lower on the screen first, then further right, then the larger id: never two objects equal.
TEST(HomeScene, TheDrawingOrderIsStrict) {
    HomeFieldWorld w;
    w.enter();
    w.tick();
    const auto& list = w.home().getMovableList();
    ASSERT_EQ(list.size(), 22u);  // the hero, twenty monsters and the cage
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Both directions are asked. Two objects that compare equal under a strict order would
        // fail the first check, and an order that answers true for equals would fail the second.
        EXPECT_TRUE(scenes::home::models::data::Movable::drawsBefore(list[i - 1], list[i])) << i;
        EXPECT_FALSE(scenes::home::models::data::Movable::drawsBefore(list[i], list[i - 1])) << i;
    }
    // The hero at (420, 500) covers the monster at the front of the middle line, (200, 500).
    const auto at = [&](float x, float y) {
        // Positions are compared exactly, so the coordinates must match a stand to the last digit.
        // A point with no object gives list.size(), past every index.
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->position() == platform::Point{x, y}) return i;
        }
        return list.size();
    };
    EXPECT_LT(at(420, 500), at(200, 500));
    // A monster at y 580 covers one at y 500: it is drawn later, so it comes earlier in this list.
    EXPECT_LT(at(240, 580), at(200, 500));
}

TEST(HomeScene, ANewVisitDisposesTheLastOnesObjectsAndTheirTimers) {
    HomeFieldWorld w;
    w.completeScript("fever001");
    w.enter();
    w.tick();
    // A fever under way: its carnage is ordered, the strike still to come.
    w.home().startFever();
    w.tick(54);
    // The carnage has to be running at this point, otherwise its absence after the new entry would
    // prove nothing.
    ASSERT_TRUE(w.enemies().isCarnageRunning());
    const auto timersDuringVisit = w.get<platform::TimerScheduler>().activeCount();
    EXPECT_GE(timersDuringVisit, 21u);  // one frame timer per monster and the hero's
    w.leave();
    w.enter();
    EXPECT_FALSE(w.enemies().isCarnageRunning());
    EXPECT_TRUE(w.get<scenes::home::models::MeatModel>().meatList().empty());
    EXPECT_EQ(w.home().queuedCount(), 0u);
    // Twenty monsters and the hero have one timer each, so exactly 21 are active. A timer left
    // over from the first visit would push the number higher.
    EXPECT_EQ(w.get<platform::TimerScheduler>().activeCount(), 21u);
    // The saved monsters came back; nothing of the old carnage strikes them.
    const std::size_t back = w.enemies().enemyList().size();
    w.tick(60);
    // States are shared objects told apart by address, so the pointers are compared and not the
    // contents.
    for (const Enemy* enemy : w.enemies().enemyList()) EXPECT_NE(&enemy->state(), &EnemyState::DEFEATED);
    EXPECT_GE(w.enemies().enemyList().size(), back);
}

}  // namespace
