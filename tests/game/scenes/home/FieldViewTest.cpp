/*
 * Runs the home screen on the built assets and compares what the field view displays with what the
 * home models hold. Tests enter the field through the fixture, drive it by touches, taps,
 * dispatched events, game ticks or one of the shell's clocks, and then read display objects or the
 * event lines gathered in world->sent. The stored player state has to be restored before the
 * screen is entered, and a test that enters twice has to leave in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "game/support/HomeScreenWorld.h"
#include "scenes/home/events/CageButtonEvent.h"
#include "scenes/home/events/FieldEvent.h"
#include "scenes/home/events/SwipeEvent.h"
#include "scenes/home/models/BootyModel.h"
#include "scenes/home/models/EffectModel.h"
#include "scenes/home/models/EnemyModel.h"
#include "scenes/home/models/HomeCageModel.h"
#include "scenes/home/models/PlayerModel.h"
#include "scenes/home/models/data/Booty.h"
#include "scenes/home/models/data/Cage.h"
#include "scenes/home/models/data/Effect.h"
#include "scenes/home/models/data/Enemy.h"
#include "scenes/home/models/data/Player.h"
#include "scenes/home/views/CageView.h"
#include "scenes/home/views/FieldView.h"

namespace {

namespace hm = scenes::home::models;
namespace he = scenes::home::events;
namespace hv = scenes::home::views;
using Json = nlohmann::json;
using Lines = std::vector<std::string>;

// The shipped master data on a new game past the tutorial, entered on the first field.
struct HomeField : ::testing::Test {
    // A skip in SetUp keeps the test body from running, so no test meets the null world that is
    // left when the assets are not built.
    void SetUp() override {
        if (!testing_support::HomeScreenWorld::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
        world = std::make_unique<testing_support::HomeScreenWorld>(true);
    }
    // The player's level and experience and the finished scripts are restored first, because the
    // screen is built from them on entry. The one tick at the end lets the game loop run once
    // before a test looks at the field.
    void enter(std::int64_t exp = 0, const Json& complete = done()) {
        world->restore({{"exp", {{"level", 1}, {"current", exp}}}}, {{"complete", complete}});
        world->enter();
        world->ticks(1);
    }
    // With the whole set the cage can be tapped; with only stage01_001 it cannot, as the table in
    // the cage test shows.
    static Json done() {
        return {{"stage01_001", true}, {"stage01_101", true}, {"stage01_201", true}, {"fever001", true}};
    }
    // Looked up through the home view on each call, so after a new enter() it yields the view of
    // that visit.
    hv::FieldView& field() { return world->home->fieldView(); }
    // A swipe by touches across the standing lines, from the right edge of the field to its left.
    void swipeAcross(float y) {
        // The finger goes down at 330, then moves from 300 to -20 in steps of 20, which makes 17
        // moves, and lifts beyond the left edge. Small steps let the swipe meet the standing
        // monsters one after another instead of jumping over them.
        world->shell.touch(platform::TouchPhase::Began, {330, y});
        for (float x = 300; x >= -20; x -= 20) world->shell.touch(platform::TouchPhase::Moved, {x, y});
        world->shell.touch(platform::TouchPhase::Ended, {-20, y});
    }
    template <class Record>
    static std::set<int> ids(const std::vector<Record*>& list) {
        std::set<int> out;
        for (const auto* record : list) out.insert(record->id());
        return out;
    }
    // What the view shows must be exactly the live objects, each where its record says.
    void expectImagesMatchTheModels(int tick) {
        // The lookups by id find a missing or misplaced image, and the total at the end finds a
        // surplus one, such as an image that stayed out after its object was gone. The ASSERTs
        // leave only this helper, so a caller that loops has to test for the failure itself.
        auto& enemies = world->get<hm::EnemyModel>();
        int expected = 0;
        for (const auto* enemy : enemies.enemyList()) {
            const auto image = field().enemyPool().getImageById(enemy->id());
            ASSERT_NE(image, nullptr) << "tick " << tick;
            EXPECT_FLOAT_EQ(image->x(), enemy->position().x);
            // A height above the ground is a negative zPosition, so adding it moves the body up
            // the screen. The shadow is checked without it and must not follow a monster into the
            // air.
            EXPECT_FLOAT_EQ(image->y(), enemy->position().y + enemy->zPosition()) << "drawn at its height";
            const auto shadow = field().shadowPool().getImageById(enemy->id());
            ASSERT_NE(shadow, nullptr) << "tick " << tick;
            EXPECT_FLOAT_EQ(shadow->y(), enemy->position().y + enemy->foot().y)
                << "the shadow stays on the ground";
            expected += 2;  // body and shadow
        }
        // A player counts for two images like a monster; bags, effects and cages count for one
        // each. With 20 monsters, one hero and one cage the total is 40 + 2 + 1 = 43.
        expected += 2 * static_cast<int>(world->get<hm::PlayerModel>().playerList().size());
        expected += static_cast<int>(world->get<hm::BootyModel>().bootyList().size());
        expected += static_cast<int>(world->get<hm::EffectModel>().effectList().size());
        expected += static_cast<int>(world->get<hm::HomeCageModel>().cageList().size());
        EXPECT_EQ(field().imagesOut(), expected) << "tick " << tick;
        EXPECT_EQ(static_cast<int>(field().charaContainer().numChildren()),
                  static_cast<int>(world->get<hm::HomeModel>().getMovableList().size()))
            << "tick " << tick;
    }

    std::unique_ptr<testing_support::HomeScreenWorld> world;
};

TEST_F(HomeField, TheImagesMatchTheLiveObjectsOnEveryTickOfASwipedChain) {
    enter();
    EXPECT_EQ(world->get<hm::EnemyModel>().enemyList().size(), 20u);
    expectImagesMatchTheModels(0);
    // Two passes at different heights reach more than one line, which gives the hero a chain long
    // enough for slashes and captures.
    swipeAcross(500);
    swipeAcross(420);
    // The image counts would also match on a field where nothing happened; these flags prove that
    // effects and bags really came into play.
    bool sawBooty = false, sawEffect = false;
    // At 60 ticks a second this is 15 seconds of play.
    for (int tick = 1; tick <= 900; ++tick) {
        world->ticks(1);
        expectImagesMatchTheModels(tick);
        // Without this, one missing image would be reported again on each of the remaining ticks.
        if (HasFatalFailure()) return;
        sawBooty |= !world->get<hm::BootyModel>().bootyList().empty();
        sawEffect |= !world->get<hm::EffectModel>().effectList().empty();
    }
    EXPECT_TRUE(sawEffect) << "the hero slashed";
    EXPECT_TRUE(sawBooty) << "a capture dropped a gold bag";
}

TEST_F(HomeField, ObjectsLowerOnTheScreenAreDrawnInFront) {
    enter();
    swipeAcross(500);
    world->ticks(30);
    // The list runs from the front to the back; each monster's image lies behind the one before it.
    int previous = static_cast<int>(field().charaContainer().numChildren());
    // Larger than any screen position, so the first monster passes the comparison. The index
    // likewise starts at the child count, one past the last valid index.
    float previousY = 1e9f;
    for (const auto* object : world->get<hm::HomeModel>().getMovableList()) {
        // The list mixes monsters with other movable objects, which are passed over here. The
        // indexes therefore have to fall from monster to monster but need not be adjacent.
        const auto* enemy = dynamic_cast<const hm::data::Enemy*>(object);
        if (!enemy) continue;
        EXPECT_LE(enemy->position().y, previousY);
        previousY = enemy->position().y;
        // A higher child index is drawn later and so in front. Two monsters may share a y, yet
        // their indexes must still follow the order of the list.
        const int index =
            field().charaContainer().getChildIndex(*field().enemyPool().getImageById(enemy->id()));
        EXPECT_LT(index, previous);
        previous = index;
    }
}

TEST_F(HomeField, TouchesOnTheFieldBecomeSwipesUnlessTheFieldIsOff) {
    enter();
    // Recording makes each event of the type add a line to world->sent, so the comparison below
    // checks the order as well as the kinds: one event for each touch phase.
    world->record(he::SwipeEvent::START);
    world->record(he::SwipeEvent::UPDATE);
    world->record(he::SwipeEvent::COMPLETE);
    world->shell.touch(platform::TouchPhase::Began, {100, 400});
    world->shell.touch(platform::TouchPhase::Moved, {120, 400});
    world->shell.touch(platform::TouchPhase::Ended, {140, 400});
    EXPECT_EQ(world->sent,
              (Lines{"scenes.home.events.SwipeEvent.start", "scenes.home.events.SwipeEvent.update",
                     "scenes.home.events.SwipeEvent.complete"}));
    // Emptied so that the last check sees only what was sent after the field was switched off.
    world->sent.clear();
    world->home->disableFieldSwipe();
    world->shell.touch(platform::TouchPhase::Began, {100, 400});
    world->shell.touch(platform::TouchPhase::Ended, {100, 400});
    EXPECT_TRUE(world->sent.empty());
}

TEST_F(HomeField, ShakesRunSideBySideAndLeaveTheFieldAtRest) {
    enter();
    world->dispatch(he::FieldEvent(he::FieldEvent::SHAKE));
    // Either axis alone may be at zero at this moment, so one displaced axis is enough.
    EXPECT_TRUE(field().x() != 0 || field().y() != 0);
    EXPECT_LE(std::abs(field().x()), 10);
    EXPECT_LE(std::abs(field().y()), 5);
    // Moving the manual clock only changes the time; the timers act on it when they are advanced.
    world->shell.app.manualClock()->advanceMs(60);
    world->shell.timers.advance();
    // The second shake starts 60 ms after the first. Were it to take a displaced field for its
    // resting place, the field would not end at zero.
    world->dispatch(he::FieldEvent(he::FieldEvent::SHAKE));
    // Twelve steps of 20 ms bring the second shake to 240 ms and the first to 300 ms, by which
    // time both must be over.
    for (int step = 0; step < 12; ++step) {
        world->shell.app.manualClock()->advanceMs(20);
        world->shell.timers.advance();
    }
    EXPECT_FLOAT_EQ(field().x(), 0);
    EXPECT_FLOAT_EQ(field().y(), 0);
}

TEST_F(HomeField, TheZoomKeepsThePointAboveTheHeroStill) {
    enter();
    world->dispatch(he::FieldEvent(he::FieldEvent::ZOOM));
    // The zoom runs on the display juggler, so seconds move it and game ticks are not needed.
    world->shell.time.juggler().advance(0.2);
    EXPECT_FLOAT_EQ(field().scaleX(), 2);
    // At scale 2 the point (250, 400) lands on -250 + 2 * 250 = 250 and -400 + 2 * 400 = 400,
    // exactly where it was before the zoom.
    EXPECT_FLOAT_EQ(field().x(), -250);
    EXPECT_FLOAT_EQ(field().y(), -400);
}

TEST_F(HomeField, TheCageTakesTapsAfterTheHomeTutorialWhileTheBarIsNotFull) {
    struct Case {
        const char* what;
        std::int64_t exp;
        Json complete;
        bool touchable;
    };
    // The first row is the only one that meets both conditions; each of the others breaks just one
    // of them.
    const std::vector<Case> cases = {
        {"past the tutorial", 0, done(), true},
        {"before the home tutorial", 0, {{"stage01_001", true}}, false},
        {"with a full bar", 1000, done(), false},
    };
    for (const Case& c : cases) {
        enter(c.exp, c.complete);
        // Checked as fatal because the next line reads the first entry of the map.
        ASSERT_EQ(field().cageViews().size(), 1u) << c.what;
        EXPECT_EQ(field().cageViews().begin()->second->touchable(), c.touchable) << c.what;
        world->leave();
    }
}

TEST_F(HomeField, ATapOnTheCageOpensTheCageScene) {
    // With only this script complete the cage starts out untappable, so the ENABLE below is what
    // makes the difference.
    enter(0, {{"stage01_001", true}});
    const auto& cage = *field().cageViews().begin()->second;
    world->dispatch(he::CageButtonEvent(he::CageButtonEvent::ENABLE));
    EXPECT_TRUE(cage.touchable()) << "an ENABLE makes it tappable whatever the script state";
    // The function given to record() supplies the detail that follows the event type in the line,
    // here the name of the sound.
    world->record(core::sound::events::SoundPlayEvent::SE, [](const framework::Event& event) {
        return static_cast<const core::sound::events::SoundPlayEvent&>(event).name();
    });
    world->record(core::scene::events::SceneChangeEvent::START, [](const framework::Event& event) {
        return static_cast<const core::scene::events::SceneChangeEvent&>(event).name();
    });
    world->tap(cage);
    // The sound has to come before the scene change.
    EXPECT_EQ(world->sent, (Lines{"core.sound.events.SoundPlayEvent.se se03_action",
                                  "core.scene.events.SceneChangeEvent.start cage"}));
    world->sent.clear();
    world->dispatch(he::CageButtonEvent(he::CageButtonEvent::DISABLE));
    world->tap(cage);
    EXPECT_TRUE(world->sent.empty() || world->sent.front().find("SceneChangeEvent") == std::string::npos);
}

}  // namespace
