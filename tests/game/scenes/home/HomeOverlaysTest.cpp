/*
 * Checks the short-lived overlays of the home screen: damage numbers, the field name banner, the
 * waiting mark and the first capture banner. Tests dispatch the event that opens an overlay,
 * advance the game by an exact number of ticks and look at the display tree just before and just
 * after the moment it should change. The last test shows that ticks alone drive them, so the tick
 * counts here are their real durations at 60 a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/ImageNumber.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "game/support/HomeScreenWorld.h"
#include "models/MonsterDataModel.h"
#include "scenes/cage/events/FirstCaptureEvent.h"
#include "scenes/home/events/DamageEvent.h"
#include "scenes/home/events/EnemyWaitingEvent.h"
#include "scenes/home/events/FieldNameEvent.h"
#include "scenes/home/views/DamageView.h"
#include "scenes/home/views/EnemyWaitingView.h"
#include "scenes/home/views/FieldNameView.h"
#include "scenes/home/views/FieldView.h"
#include "scenes/home/views/FirstCatchView.h"

namespace {

using namespace scenes::home::events;
using namespace scenes::home::views;
using scenes::cage::events::FirstCaptureEvent;
using Json = nlohmann::json;

struct HomeOverlays : ::testing::Test {
    // The scripts and experience are restored before entry, as the screen is built from them. No
    // tick is run, so the tests count theirs from zero.
    void SetUp() override {
        if (!testing_support::HomeScreenWorld::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
        world = std::make_unique<testing_support::HomeScreenWorld>();
        world->restore({{"exp", {{"level", 1}, {"current", 10}}}},
                       {{"complete", {{"stage01_201", true}, {"stage01_001", true}}}});
        world->enter();
    }
    FieldView& field() { return world->home->fieldView(); }
    // Looks at direct children only, so a test has to name the very container that holds the
    // overlay.
    template <class View>
    int count(const platform::DisplayObjectContainer& container) {
        int n = 0;
        for (const auto& child : container.children()) n += dynamic_cast<View*>(child.get()) != nullptr;
        return n;
    }
    // Fills just the id, the name and the attribute; the attribute is what the tests vary.
    static models::data::MonsterData monster(int attr) {
        models::data::MonsterData row;
        row.id = "m001";
        row.name = "スライム";
        row.attr = attr;
        return row;
    }

    std::unique_ptr<testing_support::HomeScreenWorld> world;
};

TEST(DamageNumber, ShowsEveryDecimalDigitFromTheHitPointToTheRight) {
    if (!testing_support::HomeScreenWorld::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    testing_support::HomeScreenWorld world;
    const auto regionOf = [](const std::string& name) {
        return core::texture::TextureFactory::getInstance("home").getRegion(name);
    };
    struct Case {
        int value;
        bool critical;
        std::vector<int> digits;
    };
    // The values cover zeros inside a number, a critical, a single digit and 0, which shows no
    // digit at all.
    for (const Case& c : std::vector<Case>{
             {1000, false, {1, 0, 0, 0}}, {999, true, {9, 9, 9}}, {1, false, {1}}, {0, false, {}}}) {
        DamageView view(c.value, c.critical);
        EXPECT_EQ(view.digitCount(), static_cast<int>(c.digits.size())) << c.value;
        const std::string prefix = c.critical ? "damage_critical_" : "damage_normal_";
        // Goes through every slot up to the maximum, because those past the last digit must be
        // hidden.
        for (std::size_t i = 0; i < common::ui::ImageNumber::DIGIT_MAX; ++i) {
            const auto& slot = view.number().slot(static_cast<int>(i));
            ASSERT_EQ(slot.visible(), i < c.digits.size()) << c.value << " slot " << i;
            if (i < c.digits.size()) {
                EXPECT_EQ(slot.region().x, regionOf(prefix + std::to_string(c.digits[i])).x);
            }
        }
        EXPECT_FLOAT_EQ(view.number().scaleX(), c.critical ? 0.8f : 0.75f);
        // The pivot is half the digit count: 1000 gives 2, 999 gives 1.5 and 0 gives 0.
        EXPECT_FLOAT_EQ(view.number().pivotX(), static_cast<float>(c.digits.size()) / 2);
    }
}

TEST_F(HomeOverlays, ADamageNumberRisesAtItsMonsterAndIsGoneAfterASecondOfTicks) {
    // No image belongs to this id yet, and the number takes its place from the image, so nothing
    // may appear.
    world->dispatch(DamageEvent(DamageEvent::ENEMY, 1000000001, 120, true));
    EXPECT_EQ(count<DamageView>(field().damageContainer()), 0) << "a monster without an image gets no number";

    auto image = field().enemyPool().getImageById(1000000001);
    ASSERT_EQ(image, nullptr);
    // Taking an image from the pool under that id is enough to stand in for a monster; the same
    // event now finds a place to show its number.
    image = field().enemyPool().getNewImage(1000000001);
    image->setPosition(200, 420);
    world->dispatch(DamageEvent(DamageEvent::ENEMY, 1000000001, 120, true));
    ASSERT_EQ(count<DamageView>(field().damageContainer()), 1);
    // This reference is good only while the number is on the field, so its last use comes before
    // the 60th tick.
    const auto& damage = *field().damageContainer().getChildAt(0);
    EXPECT_FLOAT_EQ(damage.x(), 200);
    world->ticks(10);
    EXPECT_FLOAT_EQ(damage.scaleX(), 2);
    // That makes 59 ticks: the number has shrunk from 2 to 1.5, risen 30 from 420 to 390, and is
    // still there. The next tick removes it.
    world->ticks(49);
    EXPECT_FLOAT_EQ(damage.scaleX(), 1.5);
    EXPECT_NEAR(damage.y(), 390, 0.5);
    world->ticks(1);
    EXPECT_EQ(count<DamageView>(field().damageContainer()), 0);
}

TEST_F(HomeOverlays, TheFieldNameBannerShowsOncePerFieldViewForThreeSecondsOfTicks) {
    world->dispatch(FieldNameEvent(FieldNameEvent::SHOW));
    // The second SHOW must not add another banner while the first is up.
    world->dispatch(FieldNameEvent(FieldNameEvent::SHOW));
    ASSERT_EQ(count<FieldNameView>(field()), 1);
    world->ticks(30);
    // The banner was added last, which makes it the last child and puts it on top.
    const auto* banner = field().getChildAt(field().numChildren() - 1);
    EXPECT_FLOAT_EQ(banner->alpha(), 1);
    EXPECT_FLOAT_EQ(banner->y(), 0);
    // 30 + 149 = 179 ticks, one short of the three seconds; the 180th takes the banner away.
    world->ticks(150 - 1);
    EXPECT_EQ(count<FieldNameView>(field()), 1);
    world->ticks(1);
    EXPECT_EQ(count<FieldNameView>(field()), 0);

    // Leaving and entering builds a new field view, and the memory of having shown the banner goes
    // with the old one.
    world->leave();
    world->enter();
    world->dispatch(FieldNameEvent(FieldNameEvent::SHOW));
    EXPECT_EQ(count<FieldNameView>(world->home->fieldView()), 1) << "a new visit shows the banner again";
}

TEST_F(HomeOverlays, TheWaitingMarkShowsOnceForTwoStartsAndTurnsEveryTick) {
    const auto& mark = field().waitingView()->mark();
    world->dispatch(EnemyWaitingEvent(EnemyWaitingEvent::START));
    world->ticks(15);
    // Kept from the middle of the fade, so a restart by the second START would show as a changed
    // alpha.
    const float halfway = mark->alpha();
    world->dispatch(EnemyWaitingEvent(EnemyWaitingEvent::START));
    EXPECT_FLOAT_EQ(mark->alpha(), halfway) << "the second START does not restart the fade";
    world->ticks(27);
    EXPECT_FLOAT_EQ(mark->alpha(), 1);
    EXPECT_FLOAT_EQ(field().waitingView()->text()->alpha(), 1);
    // One degree a tick: 15 + 27 = 42 ticks since the first START, so the second START did not
    // reset the turn either.
    EXPECT_NEAR(mark->rotation(), 42 * 3.14159265 / 180, 1e-4);

    world->dispatch(EnemyWaitingEvent(EnemyWaitingEvent::COMPLETE));
    world->ticks(18);
    EXPECT_FLOAT_EQ(mark->alpha(), 0);
    EXPECT_FLOAT_EQ(mark->scaleX(), 1.5);
    // A second COMPLETE on a hidden mark must not run the fade-out again from full alpha.
    world->dispatch(EnemyWaitingEvent(EnemyWaitingEvent::COMPLETE));
    world->ticks(18);
    EXPECT_FLOAT_EQ(mark->alpha(), 0) << "hiding an invisible mark keeps it invisible";
}

TEST_F(HomeOverlays, AFirstCaptureBannerSlidesInWithItsSoundAndClosesAfterOnePointEightSeconds) {
    world->record(core::sound::events::SoundPlayEvent::SE, [](const framework::Event& event) {
        return static_cast<const core::sound::events::SoundPlayEvent&>(event).name();
    });
    world->record(FirstCaptureEvent::CLOSE);
    // The event carries a pointer to the row, so the row is a named local that lives as long as
    // the test.
    const auto row = monster(3);
    world->dispatch(FirstCaptureEvent(FirstCaptureEvent::OPEN, &row));
    ASSERT_EQ(count<FirstCatchView>(*world->home), 1);
    EXPECT_EQ(world->sent, std::vector<std::string>{"core.sound.events.SoundPlayEvent.se se01_get"});
    // The banner is the newest child of the home view itself, not of the field.
    const auto* banner =
        dynamic_cast<FirstCatchView*>(world->home->getChildAt(world->home->numChildren() - 1));
    EXPECT_FLOAT_EQ(banner->container()->x(), FirstCatchView::OFF_SCREEN_X);
    world->ticks(30);
    EXPECT_FLOAT_EQ(banner->container()->x(), FirstCatchView::SHOWN_X);
    // 30 + 77 = 107 ticks; the 108th is 1.8 seconds and closes the banner.
    world->ticks(77);
    EXPECT_EQ(count<FirstCatchView>(*world->home), 1);
    world->ticks(1);
    EXPECT_EQ(count<FirstCatchView>(*world->home), 0);
    // Recorded after the sound, so the closing event must be the last line.
    EXPECT_EQ(world->sent.back(), "scenes.cage.events.FirstCaptureEvent.close");
}

TEST(FirstCatchBanner, AttributesOutsideOneToSixShowNoIcon) {
    // 0 and 7 lie just outside the range on either side and give an empty word.
    const std::vector<std::pair<int, std::string>> table = {
        {1, "fire"}, {2, "water"}, {3, "tree"}, {4, "light"}, {5, "dark"}, {6, "thunder"}, {0, ""}, {7, ""}};
    for (const auto& [attr, word] : table) EXPECT_EQ(FirstCatchView::attributeWord(attr), word) << attr;
}

TEST_F(HomeOverlays, OverlaysHoldStillWhileNoTicksArrive) {
    world->dispatch(FieldNameEvent(FieldNameEvent::SHOW));
    const auto row = monster(9);
    world->dispatch(FirstCaptureEvent(FirstCaptureEvent::OPEN, &row));
    const auto* banner =
        dynamic_cast<FirstCatchView*>(world->home->getChildAt(world->home->numChildren() - 1));
    // Attribute 9 has no word, so the banner opens without an icon.
    EXPECT_EQ(banner->attributeIcon(), nullptr);
    // The display clock and the wall clock move on; the game loop does not.
    world->shell.time.juggler().advance(5.0);
    // Five seconds pass on both clocks, longer than either overlay lasts. Had one of them followed
    // these clocks, the field name would be gone and the banner would have left its starting
    // place.
    world->shell.app.manualClock()->advanceMs(5000);
    world->shell.timers.advance();
    EXPECT_FLOAT_EQ(banner->container()->x(), FirstCatchView::OFF_SCREEN_X);
    EXPECT_EQ(count<FieldNameView>(field()), 1);
}

}  // namespace
