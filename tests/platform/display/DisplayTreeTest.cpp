/*
 * Checks the display tree without a window or renderer: child order, stage notices, delayed
 * release, transforms, bounds and hit testing. The tests build small trees from containers and
 * fixed-size leaves and, where needed, put them on the fixture's stage. Notice tests register the
 * recording observer on that stage and compare its log whole, because the order is part of the
 * contract. Removed objects stay alive in DeferredRelease until it is drained, which the fixture
 * does after each test so that none carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/display/DeferredRelease.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

// A leaf with a fixed content rectangle, standing in for an image.
class Box : public DisplayObject {
  public:
    Box(float w, float h, std::string label = {}) : _w(w), _h(h) { setName(std::move(label)); }

  protected:
    // In the box's own coordinates, before position, pivot, scale and rotation apply.
    Rect localBounds() const override { return {0, 0, _w, _h}; }

  private:
    float _w, _h;
};

std::shared_ptr<DisplayObjectContainer> container(std::string label) {
    auto c = std::make_shared<DisplayObjectContainer>();
    c->setName(std::move(label));
    return c;
}

// Records stage notices as "+name" / "-name"; an optional action runs inside a notice.
class RecordingObserver : public StageObserver {
  public:
    std::vector<std::string> log;
    std::function<void(DisplayObject&, bool added)> action;

    void onAddedToStage(DisplayObject& o) override {
        // Logged before the action runs, so notices caused by the action come after the one that
        // triggered it.
        log.push_back("+" + o.name());
        if (action) action(o, true);
    }
    void onRemovedFromStage(DisplayObject& o) override {
        log.push_back("-" + o.name());
        if (action) action(o, false);
    }
};

std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> result;
    for (auto& child : c.children()) result.push_back(child->name());
    return result;
}

class DisplayTreeTest : public ::testing::Test {
  protected:
    void TearDown() override { DeferredRelease::drain(); }
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    RecordingObserver observer;
};

}  // namespace

TEST_F(DisplayTreeTest, ChildOrderOperations) {
    auto root = container("root");
    auto a = std::make_shared<Box>(1, 1, "a"), b = std::make_shared<Box>(1, 1, "b"),
         c = std::make_shared<Box>(1, 1, "c");
    root->addChild(a);
    root->addChild(b);
    root->addChild(c);
    root->addChild(a);  // already present: moves to the top
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "c", "a"}));
    root->setChildIndex(*a, 0);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "b", "c"}));
    // An index past the end is cut to the last place.
    root->setChildIndex(*a, 99);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "c", "a"}));
    // For a child already present this is a move. The index counts places after it is taken out:
    // [b, c, a] becomes [b, c], and place 1 then gives [b, a, c].
    root->addChildAt(a, 1);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(root->getChildIndex(*c), 2);

    auto other = container("other");
    other->addChild(c);  // taken from its old parent
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(c->parent(), other.get());
    // -1 stands for an object that is not a child here.
    EXPECT_EQ(root->getChildIndex(*c), -1);

    a->setY(3);
    b->setY(1);
    root->addChild(c);
    c->setY(1);
    // Here b and c have y 1 and a has y 3. The order before is [b, a, c], so b must stay ahead of
    // c.
    root->sortChildren([](const DisplayObject& l, const DisplayObject& r) { return l.y() < r.y(); });
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "c", "a"}));  // stable for equal keys

    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0u);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(DisplayTreeTest, StageNoticesGoParentFirstDepthFirst) {
    stage->setStageObserver(&observer);
    auto view = container("view");
    auto left = container("left");
    left->addChild(std::make_shared<Box>(1, 1, "leftLeaf"));
    view->addChild(left);
    view->addChild(std::make_shared<Box>(1, 1, "right"));
    // Nothing is told while the tree is built off the stage; the notices come when its root
    // enters.
    EXPECT_TRUE(observer.log.empty());

    stage->addChild(view);
    EXPECT_EQ(observer.log, (std::vector<std::string>{"+view", "+left", "+leftLeaf", "+right"}));
    EXPECT_TRUE(left->getChildAt(0)->isOnStage());
    EXPECT_EQ(left->stage(), stage.get());

    observer.log.clear();
    view->removeFromParent();
    EXPECT_EQ(observer.log, (std::vector<std::string>{"-view", "-left", "-leftLeaf", "-right"}));
    EXPECT_FALSE(left->isOnStage());
    EXPECT_EQ(left->stage(), nullptr);

    observer.log.clear();
    view->addChild(left);  // moving inside a tree that is off the stage tells nobody
    EXPECT_TRUE(observer.log.empty());
}

TEST_F(DisplayTreeTest, ObserverMayChangeTheTreeWhileBeingTold) {
    stage->setStageObserver(&observer);
    auto view = container("view");
    auto first = container("first");
    auto second = std::make_shared<Box>(1, 1, "second");
    auto third = std::make_shared<Box>(1, 1, "third");
    view->addChild(first);
    view->addChild(second);
    view->addChild(third);
    stage->addChild(view);
    observer.log.clear();

    // Removing the view disposes it from inside its own notice, as a mediator does; then a sibling
    // removes an already told sibling.
    observer.action = [&](DisplayObject& o, bool added) {
        if (!added && o.name() == "view") o.dispose();
    };
    view->removeFromParent();
    // Disposing the view removes its children from last to first, so third is told before first,
    // the reverse of a plain removal. The removal already under way must then not tell them a
    // second time.
    EXPECT_EQ(observer.log, (std::vector<std::string>{"-view", "-third", "-second", "-first"}));
    EXPECT_EQ(view->numChildren(), 0u);
    for (auto* o :
         std::initializer_list<DisplayObject*>{view.get(), first.get(), second.get(), third.get()}) {
        EXPECT_FALSE(o->isOnStage());
    }

    // An observer adding children to an object entering the stage: each is told exactly once.
    observer.log.clear();
    auto host = container("host");
    host->addChild(std::make_shared<Box>(1, 1, "old"));
    observer.action = [&](DisplayObject& o, bool added) {
        // Inserts ahead of "old" while the notice for host is still being given. A walk over a
        // fixed list of children would miss "new", and one that also told it on insertion could
        // tell it twice.
        if (added && o.name() == "host") host->addChildAt(std::make_shared<Box>(1, 1, "new"), 0);
    };
    stage->addChild(host);
    EXPECT_EQ(observer.log, (std::vector<std::string>{"+host", "+new", "+old"}));
}

TEST_F(DisplayTreeTest, RemovedObjectsLiveUntilTheFrameEnds) {
    auto root = container("root");
    auto box = std::make_shared<Box>(1, 1);
    // A weak pointer, so that watching the box does not keep it alive. Moving the box into
    // addChild leaves the tree as its owner.
    std::weak_ptr<DisplayObject> watch = box;
    root->addChild(std::move(box));
    root->removeChildAt(0);
    // Removal passes the last reference to DeferredRelease, so code still running in the object's
    // own methods does not lose it.
    EXPECT_FALSE(watch.expired());
    DeferredRelease::drain();
    EXPECT_TRUE(watch.expired());
}

TEST_F(DisplayTreeTest, TransformsAndBounds) {
    auto parent = container("parent");
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto box = std::make_shared<Box>(10, 20);
    box->setPosition(5, 5);
    box->setPivot(5, 10);
    parent->addChild(box);
    stage->addChild(parent);

    // Position minus pivot gives 5 - 5 = 0 and 5 - 10 = -5. The parent's scale plays no part in
    // the parent's own coordinates.
    EXPECT_EQ(box->getBounds(parent.get()), (Rect{0, -5, 10, 20}));
    // With nullptr the bounds are global: 100 + 2 * 0 = 100, 50 + 2 * -5 = 40, and the size is
    // doubled to 20 by 40.
    EXPECT_EQ(box->getBounds(nullptr), (Rect{100, 40, 20, 40}));
    // The pivot point lands on the box's position, 5,5 in the parent, hence 100 + 10 and 50 + 10.
    EXPECT_EQ(box->localToGlobal({5, 10}), (Point{110, 60}));
    EXPECT_EQ(box->globalToLocal({110, 60}), (Point{5, 10}));
    // Width is measured in the parent's coordinates, so the parent's scale of 2 does not count.
    EXPECT_FLOAT_EQ(box->width(), 10);

    // The pivot is at half the width, so the mirrored box covers the same area.
    box->setScaleX(-1);  // mirrored about its pivot
    EXPECT_EQ(box->getBounds(parent.get()), (Rect{0, -5, 10, 20}));
    box->setScaleX(1);
    // A quarter turn swaps the sides about the pivot at 5,5: the half height of 10 now reaches
    // from x -5 to 15, and the half width of 5 from y 0 to 10.
    box->setRotation(std::numbers::pi_v<float> / 2);
    Rect turned = box->getBounds(parent.get());
    // Compared with a tolerance, because the sine and cosine of a float quarter turn are not
    // exact.
    EXPECT_NEAR(turned.x, -5, 1e-4);
    EXPECT_NEAR(turned.y, 0, 1e-4);
    EXPECT_NEAR(turned.width, 20, 1e-4);
    EXPECT_NEAR(turned.height, 10, 1e-4);
    // Turned back first: setWidth works on the width as seen by the parent, which is 20 while
    // turned and 10 when upright, giving the scale 30 / 10 = 3.
    box->setRotation(0);
    box->setWidth(30);
    EXPECT_FLOAT_EQ(box->scaleX(), 3);

    // Clipping bounds the container's bounds; an empty container sits at its origin.
    auto clipped = container("clipped");
    clipped->addChild(std::make_shared<Box>(100, 100));
    clipped->setClipRect(Rect{10, 20, 30, 40});
    EXPECT_EQ(clipped->getBounds(clipped.get()), (Rect{10, 20, 30, 40}));
    clipped->setClipRect(Rect{90, 90, 50, 50});
    // The content ends at 100, so of the clip from 90 to 140 only 10 units are left each way.
    EXPECT_EQ(clipped->getBounds(clipped.get()), (Rect{90, 90, 10, 10}));
    auto empty = container("empty");
    empty->setPosition(7, 8);
    EXPECT_EQ(empty->getBounds(nullptr), (Rect{7, 8, 0, 0}));
}

TEST_F(DisplayTreeTest, HitTesting) {
    auto back = std::make_shared<Box>(640, 960, "backdrop");
    back->setAlpha(0.01f);  // nearly transparent still catches touches
    auto group = container("group");
    auto button = std::make_shared<Box>(100, 50, "button");
    button->setPosition(100, 100);
    auto label = std::make_shared<Box>(100, 50, "label");
    label->setPosition(100, 100);
    // The label lies exactly over the button and was added later. Being untouchable, it lets the
    // touch through to the button.
    label->setTouchable(false);
    group->addChild(button);
    group->addChild(label);
    stage->addChild(back);
    stage->addChild(group);

    struct Case {
        Point point;
        const char* expected;
    };
    // Right and bottom edges are outside: the button covers x from 100 up to but not including
    // 200, and y from 100 up to 150.
    for (const Case& c : {Case{{150, 120}, "button"}, Case{{10, 10}, "backdrop"},
                          Case{{199.5f, 149.5f}, "button"}, Case{{200, 150}, "backdrop"}}) {
        DisplayObject* hit = stage->hitTest(c.point);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), c.expected) << c.point.x << "," << c.point.y;
    }

    // The clip ends at x 120, so the part of the button beyond it catches nothing although its
    // bounds reach 200.
    group->setClipRect(Rect{0, 0, 120, 960});
    EXPECT_EQ(stage->hitTest({150, 120})->name(), "backdrop");
    EXPECT_EQ(stage->hitTest({110, 120})->name(), "button");
    group->setClipRect(std::nullopt);
    // An untouchable container takes its whole subtree out of hit testing, whatever its children
    // say.
    group->setTouchable(false);
    EXPECT_EQ(stage->hitTest({150, 120})->name(), "backdrop");
    group->setTouchable(true);
    button->setVisible(false);
    EXPECT_EQ(stage->hitTest({150, 120})->name(), "backdrop");
    back->setVisible(false);
    // With nothing else hit the stage itself is returned, not null.
    EXPECT_EQ(stage->hitTest({10, 10}), stage.get());
}

TEST_F(DisplayTreeTest, AnObjectScaledToNothingCatchesNoTouch) {
    auto back = std::make_shared<Box>(640, 960, "backdrop");
    auto gauge = std::make_shared<Box>(284, 16, "gauge");
    gauge->setPosition(104, 66);
    stage->addChild(back);
    stage->addChild(gauge);
    // A scale of 0 cannot be inverted. If every point were mapped to the gauge's local origin
    // instead, the gauge would catch touches anywhere, so the test tries a far point, the gauge's
    // own corner and the stage origin.
    for (const Point point : {Point{100, 400}, Point{104, 66}, Point{0, 0}}) {
        gauge->setScaleX(0);  // an empty gauge
        EXPECT_EQ(stage->hitTest(point)->name(), "backdrop") << point.x << "," << point.y;
    }
    gauge->setScaleX(1);
    // Back at full scale the point is 6,4 inside the gauge, so touches work again after the scale
    // was 0.
    EXPECT_EQ(stage->hitTest({110, 70})->name(), "gauge");
}
