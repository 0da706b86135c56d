/*
 * Builds one crowded home screen by restoring a save and dispatching the overlay events, runs
 * forty ticks, then renders a frame and writes it as a PNG. The automatic checks cover only that
 * the file could be written and that one backdrop pixel is not black; the layout is judged by eye.
 * Without built assets the test is skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/support/HomeScreenWorld.h"
#include "models/data/MonsterData.h"
#include "platform/render/Bitmap.h"
#include "scenes/cage/events/FirstCaptureEvent.h"
#include "scenes/home/events/DamageEvent.h"
#include "scenes/home/events/EnemyWaitingEvent.h"
#include "scenes/home/events/FieldNameEvent.h"
#include "scenes/home/events/MessageEvent.h"
#include "scenes/home/views/FieldView.h"

namespace {

using namespace scenes::home::events;

// The home screen as the player sees it during a gate cool-down, with a damage number, the field-name
// banner, the waiting mark, a heroine message and a first-capture banner over the field, written to
// build/screenshots/home-overlays.png for a person to look at.
TEST(HomeScreenPicture, TheMenuDuringACoolDownWithTheOverlays) {
    if (!testing_support::HomeScreenWorld::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    testing_support::HomeScreenWorld world;
    const std::int64_t now = world.shell.app.manualClock()->epochMs();
    // The cool-down ends 3723 seconds after the manual clock's present time, in milliseconds: 3600
    // + 120 + 3, so 1 hour, 2 minutes and 3 seconds remain.
    world.restore(
        {{"exp", {{"level", 1}, {"current", 40}}}, {"meat", 7}, {"cool_adventure", now + 3723 * 1000}},
        {{"complete", {{"stage01_201", true}, {"stage01_001", true}, {"stage01_101", true}}}});
    world.enter();
    auto& field = world.home->fieldView();
    // The monster's picture is taken straight from the view's pool, with no monster in the model.
    // The damage event below names the same id, 1000000001, so both must change together.
    auto target = field.enemyPool().getNewImage(1000000001);
    target->setPosition(200, 420);
    world.dispatch(FieldNameEvent(FieldNameEvent::SHOW));
    world.dispatch(EnemyWaitingEvent(EnemyWaitingEvent::START));
    world.dispatch(MessageEvent(MessageEvent::SHOW, "今日もいい天気！"));
    models::data::MonsterData slime;
    slime.id = "m001";
    slime.name = "スライム";
    slime.attr = 2;
    slime.foot = {16, 32};
    world.dispatch(
        scenes::cage::events::FirstCaptureEvent(scenes::cage::events::FirstCaptureEvent::OPEN, &slime));
    world.dispatch(DamageEvent(DamageEvent::ENEMY, 1000000001, 1234, true));
    world.ticks(40);

    const auto frame = world.shell.app.drawToBitmap();
    const auto folder = std::filesystem::path(testing_support::testAssetDir()).parent_path() / "screenshots";
    // Creating a folder that already exists is not an error, so repeated runs simply write the
    // picture again.
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(frame.writePng((folder / "home-overlays.png").string(), &error)) << error;
    // 0xFF000000 is opaque black, so any other colour at (320, 300) counts as a drawn backdrop.
    EXPECT_NE(frame.pixel(320, 300), 0xFF000000u) << "the field's backdrop is drawn";
}

}  // namespace
