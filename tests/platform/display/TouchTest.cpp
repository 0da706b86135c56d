/*
 * Checks how touches travel through a small display tree: the target is picked when a touch begins
 * and kept until it ends, its events climb from there through the parents, and a listener may take
 * the tree apart while it is being called. Each test puts objects on the stage, attaches listeners
 * and feeds phases to the processor. Recording listeners share one log, so its order is the order
 * of dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/DeferredRelease.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchProcessor.h"

using namespace platform;

namespace {

// A leaf of fixed size with a name, so that it can be hit at known points and recognised in the
// log.
class Box : public DisplayObject {
  public:
    Box(float w, float h, std::string label) : _w(w), _h(h) { setName(std::move(label)); }

  protected:
    Rect localBounds() const override { return {0, 0, _w, _h}; }

  private:
    float _w, _h;
};

class TouchTest : public ::testing::Test {
  protected:
    void TearDown() override { DeferredRelease::drain(); }

    // Records "where:phase:target" for every listener call on `object`.
    void record(DisplayObject& object) {
        // The listener holds a plain reference and so does not extend the object's life; the
        // object has to live as long as the listener can be called.
        object.addTouchListener([this, &object](TouchEvent& e) {
            log.push_back(object.name() + ":" + touchPhaseName(e.phase()) + ":" + e.target()->name());
        });
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    // Built from the stage, so it has to stay declared after it.
    TouchProcessor touches{*stage};
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TouchTest, TargetIsFixedAtBeganAndEventsBubble) {
    auto view = std::make_shared<DisplayObjectContainer>();
    view->setName("view");
    auto left = std::make_shared<Box>(100, 100, "left");
    auto right = std::make_shared<Box>(100, 100, "right");
    right->setX(100);
    view->addChild(left);
    view->addChild(right);
    stage->addChild(view);
    record(*left);
    record(*right);
    record(*view);

    touches.process(TouchPhase::Began, {50, 50});
    touches.process(TouchPhase::Moved, {150, 50});  // dragged onto the neighbour: the target stays
    touches.process(TouchPhase::Ended, {150, 50});
    touches.process(TouchPhase::Moved, {50, 50});  // no touch in progress
    EXPECT_EQ(log, (std::vector<std::string>{"left:began:left", "view:began:left", "left:moved:left",
                                             "view:moved:left", "left:ended:left", "view:ended:left"}));

    log.clear();
    // Added after the recording listener on the same object, which therefore still logs; what is
    // cut off is the view's entry.
    right->addTouchListener([](TouchEvent& e) { e.stopPropagation(); });
    touches.process(TouchPhase::Began, {150, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"right:began:right"}));
}

TEST_F(TouchTest, LocationInAnySpace) {
    auto box = std::make_shared<Box>(100, 100, "box");
    box->setPosition(200, 300);
    box->setScale(2);
    stage->addChild(box);
    Point local, global;
    box->addTouchListener([&](TouchEvent& e) {
        local = e.getLocation(box.get());
        global = e.getLocation(nullptr);
    });
    // The box undoes its position, then its scale: (220 - 200) / 2 = 10 and (340 - 300) / 2 = 20.
    touches.process(TouchPhase::Began, {220, 340});
    EXPECT_EQ(local, (Point{10, 20}));
    EXPECT_EQ(global, (Point{220, 340}));
}

TEST_F(TouchTest, ViewDisposedInsideItsOwnHandler) {
    auto view = std::make_shared<DisplayObjectContainer>();
    view->setName("view");
    auto button = std::make_shared<Box>(100, 100, "button");
    view->addChild(button);
    stage->addChild(view);
    int laterListenerCalls = 0;
    button->addTouchListener([&](TouchEvent& e) {
        if (e.phase() != TouchPhase::Ended) return;
        // After these four lines neither the stage nor the test holds the button, so touching the
        // target below relies on the deferred release alone.
        view->removeFromParent();
        view->dispose();
        view.reset();
        button.reset();
        e.target()->setAlpha(0.5f);  // still alive: freed only when the frame ends
    });
    button->addTouchListener([&](TouchEvent&) { ++laterListenerCalls; });
    record(*stage);

    touches.process(TouchPhase::Began, {10, 10});
    touches.process(TouchPhase::Ended, {10, 10});
    EXPECT_EQ(laterListenerCalls, 1);  // removed by dispose during the dispatch: not called for "ended"
    // The stage has no name here, hence the leading colon. It still hears "ended" although the
    // view was detached before the event got that far.
    EXPECT_EQ(log, (std::vector<std::string>{":began:button", ":ended:button"}));
    DeferredRelease::drain();
    EXPECT_EQ(stage->numChildren(), 0u);
    touches.process(TouchPhase::Began, {10, 10});
    EXPECT_EQ(log.back(), ":began:");
}
