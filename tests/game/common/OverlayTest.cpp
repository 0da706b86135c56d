/*
 * Sends open, close, start and complete events for dialogues, alerts and the busy indicator into a
 * ShellWorld, then checks the views under its root, the models behind them and the effect of
 * touches. The fixture writes down played sounds by name and pressed buttons by index, so a test
 * sees the order in which things happened. Overlays are looked up by type among the root's
 * children, and a null result means that the overlay is not shown. Where a test measures or taps a
 * window it first lets a tenth of a second pass, because windows open enlarged and transparent.
 * The indicator's spinner is driven apart from this, by moving the manual clock and running the
 * timers by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/alert/event/AlertEvent.h"
#include "common/alert/model/AlertModel.h"
#include "common/alert/view/AlertView.h"
#include "common/dialogue/event/DialogueEvent.h"
#include "common/dialogue/model/DialogueModel.h"
#include "common/dialogue/view/DialogueView.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/indicator/models/IndicatorModel.h"
#include "common/indicator/views/IndicatorView.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "game/support/ShellWorld.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"

namespace {

using common::alert::event::AlertEvent;
using common::dialogue::event::DialogueEvent;
using common::dialogue::model::DialogueButtonData;
using common::indicator::events::IndicatorEvent;
using core::sound::events::SoundPlayEvent;
using platform::Point;

// Holds the world and the records the tests compare; the lookup helpers search anew on each call,
// so they stay right after an overlay has closed.
class OverlayTest : public testing::Test {
  protected:
    // The listener is added once the world has started, so the record holds only sounds played
    // from then on.
    void SetUp() override {
        world.start();
        world.context->bus().addListener(SoundPlayEvent::SE, [this](const framework::Event& event) {
            effects.push_back(static_cast<const SoundPlayEvent&>(event).name());
        });
    }

    // A dialogue whose buttons record their index when touched.
    void openDialogue(const std::vector<std::string>& faces, const std::string& title = "確認") {
        // Each function captures its index by value and so reports its own place in the list: with
        // cancel and ok, touching ok appends 1.
        DialogueEvent::ButtonList buttons;
        for (std::size_t i = 0; i < faces.size(); ++i) {
            buttons.emplace_back(faces[i], [this, i] { pressed.push_back(static_cast<int>(i)); });
        }
        // The body gets a quad of 100 by 40 so that it has bounds, which a test needs to aim a
        // touch at its centre.
        body = std::make_shared<platform::DisplayObjectContainer>();
        body->addChild(std::make_shared<platform::Quad>(100, 40));
        world.dispatch(DialogueEvent(DialogueEvent::OPEN, 400, 300, title, body, buttons));
        callerButtons = buttons;
    }
    // Returns the first direct child of the root that has the asked type, or null if there is
    // none. Views nested deeper are not found.
    template <class View>
    View* shown() const {
        for (const auto& child : world.root->children()) {
            if (auto* view = dynamic_cast<View*>(child.get())) return view;
        }
        return nullptr;
    }
    common::dialogue::view::DialogueView* dialogue() const {
        return shown<common::dialogue::view::DialogueView>();
    }
    common::alert::view::AlertView* alert() const { return shown<common::alert::view::AlertView>(); }
    common::indicator::views::IndicatorView* indicator() const {
        return shown<common::indicator::views::IndicatorView>();
    }
    // Works back from the rectangle a button shows to the name of its atlas region, by comparing
    // with the regions the world painted. An image that is not a SliceImage makes the reference
    // cast throw; a rectangle without a match gives "?", which then fails the comparison with the
    // expected face.
    std::string regionName(const platform::DisplayObject& image) const {
        const auto& slice = dynamic_cast<const platform::SliceImage&>(image);
        for (const auto& painted : testing_support::ShellWorld::commonRegions()) {
            const auto& r = painted.region;
            if (slice.region() == platform::Rect{float(r.x), float(r.y), float(r.width), float(r.height)}) {
                return r.name;
            }
        }
        return "?";
    }

    testing_support::ShellWorld world;
    // Names of the sound effects, in the order they were played.
    std::vector<std::string> effects;
    // Indexes of the touched buttons in the order of the touches, not of the list.
    std::vector<int> pressed;
    // The test keeps its own share of the body, so it can still ask whether the body was disposed
    // after the dialogue has let go of it.
    std::shared_ptr<platform::DisplayObjectContainer> body;
    DialogueEvent::ButtonList callerButtons;
};

// Places follow from the widths. Cancel and ok take 180 + 24 + 180 = 384, so the row starts at 320
// - 192 = 128 and the centres are 218 and 422. With the close button first, 120 + 24 + 180 + 24 +
// 180 = 528 starts at 56 and gives 116, 290 and 494.
TEST_F(OverlayTest, TheButtonsStandInListOrderInARowCentredUnderTheWindow) {
    struct Case {
        std::vector<std::string> faces;
        std::vector<float> centresX;
    };
    // Buttons 180 wide (the close button 120) with 24 between them, about the screen centre.
    const Case cases[] = {
        {{"btn_ok"}, {320}},
        {{"btn_close"}, {320}},
        {{"btn_cancel", "btn_ok"}, {218, 422}},
        {{"btn_close", "btn_ok", "btn_cancel"}, {116, 290, 494}},
    };
    for (const Case& c : cases) {
        openDialogue(c.faces);
        ASSERT_NE(dialogue(), nullptr);
        // The row belongs to the open view, so this reference must not be used after the CLOSE at
        // the end of the loop.
        auto& row = dialogue()->buttonContainer();
        ASSERT_EQ(row.numChildren(), c.faces.size());
        // Bounds are read only after the pop-in has ended; before that the window is still scaled
        // up and would measure too large.
        world.run(0.1);
        // The window is the container's first child. Its rectangle has its centre at 60 + 260 =
        // 320 and 320 + 160 = 480, the middle of a screen of 640 by 960.
        const auto window = dialogue()->container()->getChildAt(0)->getBounds(nullptr);
        EXPECT_EQ(window, (platform::Rect{60, 320, 520, 320})) << "the window is centred on the screen";
        for (std::size_t i = 0; i < c.faces.size(); ++i) {
            EXPECT_EQ(regionName(*row.getChildAt(i)), c.faces[i]);
            EXPECT_GT(row.getChildAt(i)->getBounds(nullptr).y, 480)
                << "the row lies below the window's centre";
        }
        for (std::size_t i = 0; i < c.faces.size() && i < c.centresX.size(); ++i) {
            EXPECT_NEAR(world.centreOf(*row.getChildAt(i)).x, c.centresX[i], 0.01) << c.faces[i];
        }
        // Each case has to close its dialogue, because an OPEN that arrives while one is shown is
        // ignored and the next case would then measure the old buttons.
        world.dispatch(DialogueEvent(DialogueEvent::CLOSE));
    }
}

// Buttons act when the touch ends, and each runs the function given at its own index.
TEST_F(OverlayTest, ATouchEndingOnAButtonRunsThatButtonsFunctionOnly) {
    openDialogue({"btn_cancel", "btn_ok"});
    world.run(0.1);
    auto* view = dialogue();
    ASSERT_NE(view, nullptr);
    const auto& row = view->buttonContainer();
    // The window, the title plate, the caller's body and the backdrop do nothing.
    for (Point elsewhere : {Point{320, 400}, world.centreOf(*view->container()->getChildAt(1)),
                            world.centreOf(*body), Point{20, 20}, Point{320, 900}}) {
        // The window spans x 60 to 580 and y 320 to 640, so the points 20, 20 and 320, 900 land on
        // the backdrop, while 320, 400 lies on the window itself.
        world.tap(elsewhere);
    }
    EXPECT_TRUE(pressed.empty());
    // A touch that only begins on a button does not press it.
    world.touch(platform::TouchPhase::Began, world.centreOf(*row.getChildAt(1)));
    EXPECT_TRUE(pressed.empty());
    world.touch(platform::TouchPhase::Ended, world.centreOf(*row.getChildAt(1)));
    EXPECT_EQ(pressed, std::vector<int>{1});
    world.tap(world.centreOf(*row.getChildAt(0)));
    // The right button was touched first, so the record reads 1 and then 0.
    EXPECT_EQ(pressed, (std::vector<int>{1, 0}));
    EXPECT_EQ(dialogue(), view) << "the dialogue never closes on its own";
    EXPECT_TRUE(effects.empty()) << "nor plays a sound of its own";
}

// Covers a button whose function closes its own dialogue, and one whose function is null.
TEST_F(OverlayTest, AFunctionThatClosesTheDialogueTakesItAwayWithTheCallersBody) {
    DialogueEvent::ButtonList buttons{{"btn_ok",
                                       [this] {
                                           // The dialogue is closed while the function of its own
                                           // button is still running. The sound sent afterwards
                                           // shows that the rest of the function is carried out
                                           // all the same.
                                           world.dispatch(DialogueEvent(DialogueEvent::CLOSE));
                                           world.dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
                                       }},
                                      {"btn_cancel", nullptr}};
    body = std::make_shared<platform::DisplayObjectContainer>();
    world.dispatch(DialogueEvent(DialogueEvent::OPEN, 0, 0, "通信エラーが発生しました", body, buttons));
    world.run(0.1);
    const auto& row = dialogue()->buttonContainer();
    // The second button carries no function, so touching it must neither fail nor close the
    // dialogue.
    world.tap(world.centreOf(*row.getChildAt(1)));
    ASSERT_NE(dialogue(), nullptr) << "a button without a function does nothing";

    world.tap(world.centreOf(*row.getChildAt(0)));
    world.frames(1);
    EXPECT_EQ(dialogue(), nullptr);
    EXPECT_TRUE(body->isDisposed());
    EXPECT_EQ(effects, std::vector<std::string>{"se03_action"});
    auto& model = world.get<common::dialogue::model::DialogueModel>();
    EXPECT_FALSE(model.isOpen());
    // After closing, the model has forgotten the button data, so even index 0 gives null.
    EXPECT_EQ(model.getDialogueButtonDataAt(0), nullptr);
    EXPECT_EQ(buttons.size(), 2u) << "the caller's list is its own";
}

// A second OPEN of the same kind is dropped, neither queued nor put in place of the first; a
// dialogue and an alert can be shown together.
TEST_F(OverlayTest, OneDialogueAndOneAlertAtATimeAndTheLaterOnTop) {
    world.dispatch(DialogueEvent(DialogueEvent::CLOSE));
    world.dispatch(AlertEvent(AlertEvent::CLOSE));
    // The one remaining child is the scene at index 0, which stays there below the overlays for
    // the rest of the test.
    EXPECT_EQ(world.root->numChildren(), 1u) << "closing what is not open changes nothing";

    openDialogue({"btn_ok"}, "first");
    auto* first = dialogue();
    openDialogue({"btn_cancel", "btn_ok"}, "second");
    world.dispatch(
        AlertEvent(AlertEvent::OPEN, "所持数オーバー", "英雄幻晶は最大99個までしか所持できません"));
    auto* firstAlert = alert();
    world.dispatch(AlertEvent(AlertEvent::OPEN, "other", "other"));
    world.run(0.1);
    // The children are now the scene, the first dialogue and the first alert, although four OPEN
    // events were sent.
    ASSERT_EQ(world.root->numChildren(), 3u);
    EXPECT_EQ(world.root->getChildAt(1), first);
    EXPECT_EQ(world.root->getChildAt(2), firstAlert);
    // The second request had two buttons, so a row with one button shows that it did not alter the
    // dialogue already open.
    EXPECT_EQ(first->buttonContainer().numChildren(), 1u);

    // The alert above takes the touches; once it is closed the first dialogue still works.
    world.tap(world.centreOf(first->buttonContainer()));
    EXPECT_TRUE(pressed.empty());
    world.tap(world.centreOf(firstAlert->button()));
    world.frames(1);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(effects, std::vector<std::string>{"se03_action"});
    world.tap(world.centreOf(first->buttonContainer()));
    EXPECT_EQ(pressed, std::vector<int>{0});
    // The model too holds only the first request: index 1 would exist if the buttons of the second
    // had reached it.
    EXPECT_EQ(world.get<common::dialogue::model::DialogueModel>().getDialogueButtonDataAt(1), nullptr);
}

// The touch is split into its two phases with a frame between them, to show that the beginning
// alone neither closes the alert nor plays the sound.
TEST_F(OverlayTest, TheAlertClosesWhenATouchEndsOnItsButton) {
    world.dispatch(AlertEvent(AlertEvent::OPEN, "読み込みに失敗しました", "アプリを再起動してください"));
    world.run(0.1);
    const Point ok = world.centreOf(alert()->button());
    world.touch(platform::TouchPhase::Began, ok);
    world.frames(1);
    EXPECT_NE(alert(), nullptr);
    EXPECT_TRUE(effects.empty());
    world.touch(platform::TouchPhase::Ended, ok);
    world.frames(1);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(effects, std::vector<std::string>{"se03_action"});
}

// Windows go from alpha 0 and scale 1.2 to alpha 1 and scale 1, while the alert's backdrop has its
// full darkness from the start.
TEST_F(OverlayTest, DialoguesAndAlertsPopInOverATenthOfASecond) {
    openDialogue({"btn_ok"});
    world.dispatch(AlertEvent(AlertEvent::OPEN, "title", "message"));
    // No frame has run since the events were sent, so these are the values the windows open with.
    for (const auto* window : {dialogue()->container().get(), alert()->container().get()}) {
        EXPECT_FLOAT_EQ(window->alpha(), 0);
        EXPECT_FLOAT_EQ(window->scaleX(), 1.2f);
    }
    EXPECT_FLOAT_EQ(alert()->modal()->alpha(), 0.8f) << "the backdrop is dark at once";
    // At sixty frames a second three frames are 0.05 seconds, half of the pop-in. The limits of
    // 0.3 and 0.7 leave room around the middle instead of fixing one exact value.
    world.frames(3);
    EXPECT_GT(alert()->container()->alpha(), 0.3f);
    EXPECT_LT(alert()->container()->alpha(), 0.7f);
    world.run(0.1);
    for (const auto* window : {dialogue()->container().get(), alert()->container().get()}) {
        EXPECT_FLOAT_EQ(window->alpha(), 1);
        EXPECT_FLOAT_EQ(window->scaleX(), 1);
        EXPECT_FLOAT_EQ(window->scaleY(), 1);
    }
}

// START and COMPLETE set a state instead of counting up and down. After two starts a single
// COMPLETE hides the indicator, where a counter would still stand at 1, and a COMPLETE too many
// does no harm.
TEST_F(OverlayTest, TheIndicatorIsShownOrHiddenStartsAreNotCounted) {
    struct Case {
        std::vector<framework::EventType> sends;
        bool shown;
    };
    const Case cases[] = {
        {{IndicatorEvent::COMPLETE}, false},
        {{IndicatorEvent::START}, true},
        {{IndicatorEvent::START, IndicatorEvent::START, IndicatorEvent::COMPLETE}, false},
        {{IndicatorEvent::START, IndicatorEvent::COMPLETE, IndicatorEvent::START}, true},
        {{IndicatorEvent::START, IndicatorEvent::COMPLETE, IndicatorEvent::COMPLETE}, false},
    };
    for (const Case& c : cases) {
        for (const auto type : c.sends) world.dispatch(IndicatorEvent(type));
        world.frames(1);
        EXPECT_EQ(indicator() != nullptr, c.shown);
        EXPECT_EQ(world.get<common::indicator::models::IndicatorModel>().isShown(), c.shown);
        // Brings the indicator back to hidden for the next case, whichever state this one ended
        // in.
        world.dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
    }

    // A start while it is shown does not move it above what came later; it is one view for every showing.
    world.dispatch(IndicatorEvent(IndicatorEvent::START));
    auto* view = indicator();
    world.dispatch(AlertEvent(AlertEvent::OPEN, "t", "m"));
    world.dispatch(IndicatorEvent(IndicatorEvent::START));
    // The order is scene, indicator, alert: the second START left the indicator at index 1.
    EXPECT_EQ(world.root->getChildIndex(*view), 1);
    world.dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
    world.dispatch(IndicatorEvent(IndicatorEvent::START));
    EXPECT_EQ(indicator(), view);
    // Hiding and showing does move it. The view is added again on top, so the order becomes scene,
    // alert, indicator, with the same view object as before.
    EXPECT_EQ(world.root->getChildIndex(*view), 2);
}

// Each step of 50 milliseconds moves the bright dot to the next lower index. The dots are numbered
// counter-clockwise, so falling indexes run clockwise, and twelve steps make one full turn.
TEST_F(OverlayTest, TheSpinnerTurnsOnePlaceClockwiseEveryFiftyMilliseconds) {
    world.dispatch(IndicatorEvent(IndicatorEvent::START));
    auto* view = indicator();
    ASSERT_NE(view, nullptr);
    // Twelve dots on a circle of radius 28 about the centre, dot 0 to the right, then counter-clockwise.
    const Point centre = world.centreOf(view->dot(0));
    EXPECT_NEAR(centre.x, 348, 0.01);
    EXPECT_NEAR(centre.y, 480, 0.01);
    EXPECT_NEAR(world.centreOf(view->dot(3)).y, 452, 0.01) << "dot 3 is above the centre";
    // Before the first step the two ends of the trail are 0.999 and 0.449; from the first step on,
    // the checks in the loop expect 0.95 just behind the bright dot and 0.45 just ahead of it.
    EXPECT_FLOAT_EQ(view->dot(0).alpha(), 0.999f);
    EXPECT_FLOAT_EQ(view->dot(11).alpha(), 0.449f);

    // Finds the index of the dot with the highest alpha; on a tie the lower index is kept, since
    // only a greater value replaces it.
    auto brightest = [view] {
        int best = 0;
        for (int i = 1; i < 12; ++i) best = view->dot(i).alpha() > view->dot(best).alpha() ? i : best;
        return best;
    };
    std::vector<int> seen;
    for (int step = 1; step <= 12; ++step) {
        world.app.manualClock()->advanceMs(50);
        world.timers.advance();
        seen.push_back(brightest());
        // Adding 11 modulo 12 steps one index down without going negative: from 11 it gives 10,
        // and from 0 it gives 11.
        EXPECT_FLOAT_EQ(view->dot((brightest() + 11) % 12).alpha(), 0.45f)
            << "the dot just ahead is faintest";
        EXPECT_FLOAT_EQ(view->dot((brightest() + 1) % 12).alpha(), 0.95f) << "the dot just behind trails it";
    }
    EXPECT_EQ(seen, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // The counter wraps, so after twelve steps it is back at 0 and the next turn begins like the
    // first.
    EXPECT_EQ(view->counter(), 0);

    // Hidden, it stands still; the timer is gone.
    world.dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
    world.frames(1);
    // Counted while the indicator is hidden, as the number of timers that exist without it.
    const std::size_t timers = world.timers.activeCount();
    // Half a second is ten steps. Ten is not a multiple of twelve, so a timer still running and
    // catching up would leave the counter at something other than 0.
    world.app.manualClock()->advanceMs(500);
    world.timers.advance();
    EXPECT_EQ(view->counter(), 0);
    world.dispatch(IndicatorEvent(IndicatorEvent::START));
    // Exactly one timer more: showing the indicator again starts its timer once.
    EXPECT_EQ(world.timers.activeCount(), timers + 1);
}

// The indicator's backdrop covers the whole screen and takes the touches, though at alpha 0.01 it
// can hardly be seen.
TEST_F(OverlayTest, NoTouchReachesTheSceneUnderTheBusyIndicator) {
    auto scene = std::make_shared<platform::Quad>(640, 960);
    int touches = 0;
    scene->addTouchListener([&touches](platform::TouchEvent&) { ++touches; });
    // Index 0 puts the quad beneath everything else, so anything added to the root later lies
    // above it.
    world.root->addChildAt(scene, 0);
    world.tap({100, 100});
    // One tap reaches the listener twice, once when the touch begins and once when it ends.
    EXPECT_EQ(touches, 2);
    world.dispatch(IndicatorEvent(IndicatorEvent::START));
    EXPECT_FLOAT_EQ(indicator()->modal()->alpha(), 0.01f);
    // The last point is the far corner of the 640 by 960 screen, so the backdrop has to reach the
    // edges as well as the middle.
    for (Point p : {Point{100, 100}, Point{320, 480}, Point{639, 959}}) world.tap(p);
    EXPECT_EQ(touches, 2);
}

}  // namespace
