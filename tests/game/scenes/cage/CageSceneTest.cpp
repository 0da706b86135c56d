/*
 * Runs the cage scene inside the game's context and checks what a player would see, touch and
 * hear. A typical test starts the world, registers caught kinds, scripts the random draws that
 * place the monsters, and then changes to the scene; the draws must be in place before the change,
 * because the monsters are made during it. Touches and counted frames then drive the field, and
 * results are read from the display tree, the field model, recorded events or the log. Exact
 * coordinates are checked, so a change to a scale, pivot or offset shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/header/events/HeaderEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/GameLoopEvent.h"
#include "game/scenes/cage/CageSceneWorld.h"
#include "platform/text/TextField.h"
#include "scenes/cage/controllers/CageCommand.h"
#include "scenes/cage/controllers/SwipeCommand.h"
#include "scenes/cage/events/SwipeEvent.h"
#include "scenes/cage/events/TweetEvent.h"
#include "scenes/cage/models/data/MonsterState.h"

namespace {

using core::scene::events::SceneChangeEvent;
using core::sound::events::SoundPlayEvent;
using core::texture::TextureFactory;
using platform::TouchPhase;
using scenes::cage::events::SwipeEvent;
using testing_support::CageSceneWorld;

// Draws that put a monster at (x, y), facing left and standing until it is tapped.
std::vector<double> standingAt(double x, double y) {
    return {(x - 20) / 600, (y - 300) / 500, 0.2, 0, 0.5};
}
// Joins the draws of several monsters; the first point belongs to the first monster made, which is
// the one with id 1.
std::vector<double> standingAt(const std::vector<platform::Point>& points) {
    std::vector<double> draws;
    for (const auto& p : points) {
        const auto one = standingAt(p.x, p.y);
        draws.insert(draws.end(), one.begin(), one.end());
    }
    return draws;
}

// Fits only listeners for sound and scene change events, as whatever is not a sound is cast to a
// scene change unchecked.
std::string nameOf(const framework::Event& event) {
    if (const auto* play = dynamic_cast<const SoundPlayEvent*>(&event)) return play->name();
    return static_cast<const SceneChangeEvent&>(event).name();
}

int loggedLinesWith(const std::string& text) {
    const auto& logs = Logger::logs();
    return static_cast<int>(std::count_if(
        logs.begin(), logs.end(), [&](const auto& line) { return line.find(text) != std::string::npos; }));
}

TEST(CageScene, TheCaughtKindsStandOnTheBackgroundUnderTheTitleBesideTheBackButton) {
    CageSceneWorld w;
    w.start();
    w.caught({"m2", "m1", "m2"});
    w.record(common::header::events::HeaderEvent::HIDE);
    w.record(SoundPlayEvent::BGM, nameOf);
    // The first point goes to m2 and the second to m1, following the order of first capture; the
    // repeated m2 takes no draws.
    w.drawFrom(standingAt({{320, 550}, {100, 700}}));
    w.change("cage");
    ASSERT_NE(w.field(), nullptr);
    EXPECT_EQ(w.sent, (std::vector<std::string>{"common.header.events.HeaderEvent.hide",
                                                "core.sound.events.SoundPlayEvent.bgm bgm008"}));
    EXPECT_EQ(w.sceneView().header()->parent(), nullptr);

    const auto& cage = *w.cage();
    ASSERT_EQ(cage.numChildren(), 3u);
    EXPECT_EQ(cage.getChildAt(0), cage.container().get());
    const auto* title = static_cast<platform::SliceImage*>(cage.getChildAt(1));
    EXPECT_EQ(title->region().width, 400);
    // The 400 px title is centred on the 640 px wide screen: (640 - 400) / 2 = 120.
    EXPECT_EQ(title->getBounds(nullptr), (platform::Rect{120, 2, 400, 64}));
    EXPECT_EQ(cage.getChildAt(2), cage.backButton().get());
    EXPECT_EQ(cage.backButton()->getBounds(nullptr), (platform::Rect{20, 776, 180, 64}));

    const auto& field = *w.field();
    EXPECT_EQ(field.background()->getBounds(nullptr), (platform::Rect{0, 0, 640, 960}));
    // The child order is the drawing order: shadows lie under the monsters, and balloons cover
    // both.
    EXPECT_EQ(field.getChildAt(0), field.background().get());
    EXPECT_EQ(field.getChildAt(1), field.shadowContainer().get());
    EXPECT_EQ(field.getChildAt(2), field.monsterContainer().get());
    EXPECT_EQ(field.getChildAt(3), field.tweetContainer().get());

    // m2 first (id 1), then m1; each picture's foot point on its ground point, the shadow under it.
    ASSERT_EQ(w.sprites().size(), 2u);
    ASSERT_EQ(field.shadowContainer()->numChildren(), 2u);
    const auto& monsters = w.fieldModel().monsterList();
    EXPECT_EQ(monsters[0]->param().type, "m2");
    EXPECT_EQ(monsters[1]->param().type, "m1");
    for (const auto& monster : monsters) {
        const auto* sprite = w.spriteOf(monster->id());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->x(), monster->position().x);
        EXPECT_EQ(sprite->y(), monster->position().y);
        const auto& image = sprite->image();
        EXPECT_EQ(image.region(), (platform::Rect{0, 16, 16, 20}));
        // The atlas frame has 4 px trimmed from the left and top of the picture, so the foot (12,
        // 24) becomes (8, 20) within the trimmed region. Without that shift the monster would
        // stand off its ground point.
        EXPECT_EQ(image.pivotX(), 12 - 4);
        EXPECT_EQ(image.pivotY(), 24 - 4);
        EXPECT_EQ(image.scaleX(), 2);
        EXPECT_EQ(image.scaleY(), 2);
        EXPECT_FLOAT_EQ(image.alpha(), 0.999f);
        // The trimmed picture ends at the foot, 8 px right of the untrimmed picture's left edge.
        EXPECT_EQ(image.getBounds(nullptr),
                  (platform::Rect{monster->position().x - 16, monster->position().y - 40, 32, 40}));
    }
    // Child 1 is the shadow of m1 at (100, 700). Its 20 x 8 region is doubled to 40 x 16 and
    // centred on the ground point.
    const auto* shadow = static_cast<platform::SliceImage*>(field.shadowContainer()->getChildAt(1));
    EXPECT_EQ(shadow->getBounds(nullptr), (platform::Rect{100 - 20, 700 - 8, 40, 16}));
    EXPECT_FALSE(shadow->touchable());
}

TEST(CageScene, DepthFollowsTheGroundPointAndAHopLiftsOnlyThePicture) {
    CageSceneWorld w(1);
    w.start();
    w.caught({"m1", "m2", "m3", "k0"});
    // Ids 1 and 4 on the same point, 2 to the left of them at the same height, 3 further up.
    w.drawFrom(standingAt({{320, 550}, {300, 550}, {320, 400}, {320, 550}}));
    w.change("cage");
    ASSERT_NE(w.field(), nullptr);
    std::vector<int> order;
    for (auto* sprite : w.sprites()) order.push_back(sprite->monsterId());
    // Drawing runs from the back to the front: smaller y first (3), then smaller x at equal height
    // (2), then the lower id on the same point (1 before 4).
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 4}));

    // The trimmed picture of monster 2 begins at x 284, so a touch at 280 also shows that the area
    // that reacts is wider than the visible pixels.
    w.shell.touch(TouchPhase::Began, {280, 520});  // only monster 2's feet
    w.shell.touch(TouchPhase::Ended, {280, 520});
    w.frames(20);
    const auto* hopping = w.spriteOf(2);
    EXPECT_LT(hopping->image().y(), -10) << "the picture rises";
    // The hop moves the image inside the sprite. Since the sprite's own y is unchanged, the depth
    // order and the shadow stay as they were, which the checks below confirm.
    EXPECT_EQ(hopping->y(), 550) << "the sprite stays on the ground";
    const auto* shadow = static_cast<platform::SliceImage*>(w.field()->shadowContainer()->getChildAt(1));
    EXPECT_EQ(shadow->y(), 550);
    order.clear();
    for (auto* sprite : w.sprites()) order.push_back(sprite->monsterId());
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 4}));
}

TEST(CageScene, ATouchOnAMonsterShowsItsBalloonWhereItStandsUntilItsThirdLanding) {
    CageSceneWorld w;
    w.start();
    w.caught({"m1"});
    w.drawFrom(standingAt(320, 550));
    w.change("cage");
    ASSERT_NE(w.field(), nullptr);
    const auto& balloons = *w.field()->tweetContainer();

    w.shell.touch(TouchPhase::Began, {330, 500});
    ASSERT_EQ(balloons.numChildren(), 2u) << "shown at once, before the next tick";
    const auto* balloon = static_cast<platform::SliceImage*>(balloons.getChildAt(0));
    const auto* text = static_cast<platform::TextField*>(balloons.getChildAt(1));
    // The balloon is 320 x 64 and centred 80 px above the ground point, the text 300 x 30 and
    // centred 90 px above it. Both are placed from the ground point.
    EXPECT_EQ(balloon->getBounds(nullptr), (platform::Rect{320 - 160, 550 - 80 - 32, 320, 64}));
    EXPECT_EQ(text->text(), "こんにちは");
    EXPECT_EQ(text->getBounds(nullptr), (platform::Rect{320 - 150, 550 - 90 - 15, 300, 30}));
    EXPECT_FALSE(text->touchable());
    w.shell.touch(TouchPhase::Ended, {330, 500});

    // The balloon is still there after 114 frames and gone after the 115th, so a change to the
    // hop's speed or to the number of landings breaks this pair of counts.
    w.frames(114);
    EXPECT_EQ(balloons.numChildren(), 2u);
    w.frames(1);
    EXPECT_EQ(balloons.numChildren(), 0u);
}

TEST(CageScene, ABalloonOfAMonsterByTheScreensEdgeIsMovedInsideTheScreen) {
    // Centred balloons would start at 40 - 160 = -120 and 610 - 160 = 450, the latter ending at
    // 770. They are moved to 0 and to 640 - 320 = 320.
    for (const auto& [x, left] : {std::pair{40.0f, 0.0f}, std::pair{610.0f, 640.0f - 320}}) {
        SCOPED_TRACE(x);
        CageSceneWorld w;
        w.start();
        w.caught({"m1"});
        w.drawFrom(standingAt(x, 550));
        w.change("cage");
        ASSERT_NE(w.field(), nullptr);
        w.shell.tap({x + 10, 500});
        const auto& balloons = *w.field()->tweetContainer();
        ASSERT_EQ(balloons.numChildren(), 2u);
        EXPECT_EQ(balloons.getChildAt(0)->getBounds(nullptr), (platform::Rect{left, 550 - 80 - 32, 320, 64}));
        // The text moves along with the balloon and keeps its 10 px inset, rather than being
        // fitted to the screen by itself.
        EXPECT_EQ(balloons.getChildAt(1)->getBounds(nullptr),
                  (platform::Rect{left + 10, 550 - 90 - 15, 300, 30}));
    }
}

TEST(CageScene, TheBackButtonAndTheTitleKeepTheirTouchesFromTheField) {
    CageSceneWorld w;
    w.start();
    w.caught({"m1"});
    w.drawFrom(standingAt(100, 790));  // its feet under the back button
    w.change("cage");
    ASSERT_NE(w.field(), nullptr);
    w.record(SwipeEvent::START);
    w.record(SceneChangeEvent::START, nameOf);
    w.record(SoundPlayEvent::SE, nameOf);

    w.shell.touch(TouchPhase::Began, {320, 30});  // the title
    w.shell.touch(TouchPhase::Ended, {320, 30});
    EXPECT_TRUE(w.sent.empty());
    // The same kind of touch on open ground does start a swipe, which proves that the listener
    // works and that the silence above came from the title.
    w.shell.touch(TouchPhase::Began, {600, 100});  // the field
    w.shell.touch(TouchPhase::Ended, {600, 100});
    EXPECT_EQ(w.sent, (std::vector<std::string>{"scenes.cage.events.SwipeEvent.start"}));

    w.sent.clear();
    w.shell.touch(TouchPhase::Began, {100, 780});  // the back button
    // One frame gives the field the chance to react, had the touch reached it. The monster stands
    // right under this point, so it would have begun to jump.
    w.frames(1);
    EXPECT_TRUE(w.sent.empty());
    // States are compared by address, because MonsterState::JUMP is one shared object.
    EXPECT_NE(&w.fieldModel().monsterList()[0]->state(), &scenes::cage::models::data::MonsterState::JUMP);
    // The press is what binds the touch to the button; the release sounds the cancel effect first
    // and then asks for the home scene.
    w.shell.touch(TouchPhase::Ended, {300, 300});  // ends away from the button: it counts
    EXPECT_EQ(w.sent, (std::vector<std::string>{"core.sound.events.SoundPlayEvent.se se02_cancel",
                                                "core.scene.events.SceneChangeEvent.start home"}));
}

TEST(CageScene, LeavingFreesTheSceneAtlasesAndTheNextVisitStartsAfresh) {
    CageSceneWorld w;
    w.start();
    w.caught({"m1", "m2"});
    // Counted before the scene exists, as the baseline that leaving must return to.
    const auto timersBefore = w.shell.timers.activeCount();
    w.change("cage");
    ASSERT_NE(w.field(), nullptr);
    // A weak pointer watches the view without keeping it alive; a shared one would make the expiry
    // check below fail.
    const std::weak_ptr<platform::DisplayObject> firstVisit = w.cage()->shared_from_this();
    w.frames(200);

    w.shell.tap(testing_support::ShellWorld::centreOf(*w.cage()->backButton()));
    w.frames(30);
    ASSERT_EQ(w.shownScene()->name(), CageSceneWorld::HOME_VIEW);
    EXPECT_TRUE(firstVisit.expired()) << "the scene's views are released";
    EXPECT_FALSE(TextureFactory::getInstance("cage").isLoaded());
    EXPECT_FALSE(TextureFactory::getInstance("background_event").isLoaded());
    // "chara" was loaded before the visit and is not the cage's to free, unlike the two scene
    // atlases above.
    EXPECT_TRUE(TextureFactory::getInstance("chara").isLoaded());
    auto& commands = w.shell.context->commandMap();
    // The commands for swiping and finalising last for one visit, whereas INIT must stay mapped or
    // the scene could not be entered again.
    EXPECT_FALSE(commands.hasEventCommand<scenes::cage::controllers::SwipeCommand>(SwipeEvent::START));
    EXPECT_FALSE(commands.hasEventCommand<scenes::cage::controllers::CageCommand>(
        scenes::cage::events::CageEvent::FINALIZE));
    EXPECT_TRUE(commands.hasEventCommand<scenes::cage::controllers::CageCommand>(
        scenes::cage::events::CageEvent::INIT));
    EXPECT_EQ(w.shell.timers.activeCount(), timersBefore) << "the monsters' frames stopped";

    w.caught({"m3"});
    w.change("cage");
    ASSERT_NE(w.field(), nullptr);
    std::vector<std::string> kinds;
    for (const auto& monster : w.fieldModel().monsterList()) {
        // Each entry is the id followed by the code, so "1m1" shows that ids start from 1 again
        // and do not continue from the first visit.
        kinds.push_back(std::to_string(monster->id()) + monster->param().type);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"1m1", "2m2", "3m3"}));
    EXPECT_EQ(w.sprites().size(), 3u);
    EXPECT_EQ(w.field()->shadowContainer()->numChildren(), 3u);
}

TEST(CageScene, MoreKindsThanThePoolsHoldShowTheFirstOnesAndSayItOnce) {
    // 210 extra kinds and the three fixed ones make 213 monsters, 13 more than the 200 sprites and
    // 200 shadows available.
    CageSceneWorld w(210);
    w.start();
    w.caught(w.allKinds());
    Logger::clearLogs();
    w.change("cage");
    ASSERT_NE(w.field(), nullptr);
    w.frames(60);
    // The model keeps all 213 monsters; the limit applies to the views alone, and the ids up to
    // 200 are the ones shown.
    EXPECT_EQ(w.fieldModel().monsterList().size(), 213u);
    ASSERT_EQ(w.sprites().size(), 200u);
    EXPECT_EQ(w.field()->shadowContainer()->numChildren(), 200u);
    for (auto* sprite : w.sprites()) EXPECT_LE(sprite->monsterId(), 200);
    // Sixty frames have passed with 13 monsters left over, so a count of 1 shows that the message
    // is not repeated per frame or per monster.
    EXPECT_EQ(loggedLinesWith("every monster sprite is in use"), 1);
    EXPECT_EQ(loggedLinesWith("every shadow is in use"), 1);
    // m3's first frame fills its box, untrimmed: drawn with its foot on the ground point. Its missing
    // second frame shows nothing and is reported once.
    const auto& m3 = *w.fieldModel().monsterList()[2];
    const auto& image = w.spriteOf(3)->image();
    EXPECT_EQ(image.visible(), m3.anime() == "m3_1");
    // The monster's animation may be on either frame here, so this waits for "m3_1", with a limit
    // of 120 ticks to keep a stuck animation from hanging the test.
    for (int tick = 0; tick < 120 && m3.anime() != "m3_1"; ++tick) w.frames(1);
    // One more frame lets the sprite catch up with the model before the image is read.
    w.frames(1);
    EXPECT_TRUE(image.visible());
    // An untrimmed frame uses the model's pivot unchanged, in contrast to the 4 px shift for m1
    // and m2.
    EXPECT_EQ(image.pivotX(), m3.pivot().x);
    EXPECT_EQ(image.pivotY(), m3.pivot().y);
    EXPECT_EQ(loggedLinesWith("no trim frame"), 0);
    EXPECT_EQ(loggedLinesWith("region not found - m3_2"), 1);
}

TEST(CageScene, AnEmptyCageShowsTheSceneWithoutMonsters) {
    CageSceneWorld w;
    w.start();
    w.change("cage");
    ASSERT_NE(w.field(), nullptr);
    // Recording begins after the scene is shown, so the list holds only what the tap and the idle
    // frames cause.
    w.record(scenes::cage::events::TweetEvent::CREATE);
    w.record(scenes::cage::events::TweetEvent::REMOVE);
    w.shell.tap({320, 500});
    w.frames(200);
    EXPECT_TRUE(w.sprites().empty());
    EXPECT_EQ(w.field()->shadowContainer()->numChildren(), 0u);
    EXPECT_TRUE(w.sent.empty());
}

TEST(CageScene, APauseStandsTheFieldStillAndResumingStepsItOncePerTick) {
    CageSceneWorld w;
    w.start();
    w.caught({"m2"});
    w.drawFrom(standingAt(320, 550));
    w.change("cage");
    ASSERT_NE(w.field(), nullptr);
    w.shell.tap({320, 540});
    const auto& monster = *w.fieldModel().monsterList()[0];
    w.frames(1);
    // The first tick of a hop lifts the monster by 1.9 and the second by 1.8; negative values
    // point up. The exact numbers reveal how many ticks have run.
    EXPECT_DOUBLE_EQ(monster.zPosition(), -1.9);
    w.shell.dispatch(events::GameLoopEvent(events::GameLoopEvent::PAUSE));
    w.frames(5);
    EXPECT_DOUBLE_EQ(monster.zPosition(), -1.9);
    w.shell.dispatch(events::GameLoopEvent(events::GameLoopEvent::RESUME));
    // The second RESUME must not add another frame listener. If it did, one frame would step twice
    // and z would pass -3.7.
    w.shell.dispatch(events::GameLoopEvent(events::GameLoopEvent::RESUME));
    w.frames(1);
    EXPECT_DOUBLE_EQ(monster.zPosition(), -1.9 - 1.8);
    // The picture's height is the model's z narrowed to float, hence the cast for an exact
    // comparison.
    EXPECT_EQ(w.spriteOf(1)->image().y(), static_cast<float>(-1.9 - 1.8));
}

}  // namespace
