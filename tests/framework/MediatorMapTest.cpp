/*
 * Checks that views entering the stage get the mediators mapped to their class and lose them on
 * leaving. The mediators write to one journal shared by the tests, which is cleared before each
 * test and compared as a sequence. The fixture puts the root on the stage and starts the context
 * before a test adds views. Removed views may live on for a while, and the last tests follow them
 * through flushing, draining and the next frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Context.h"
#include "framework/Mediator.h"
#include "platform/display/DeferredRelease.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace {

using platform::DisplayObjectContainer;

std::vector<std::string> journal;

class PanelView final : public DisplayObjectContainer {};
class ButtonView final : public DisplayObjectContainer {};

class PanelMediator final : public framework::MediatorOf<PanelView> {
  public:
    void onRegister() override { journal.push_back("panel+"); }
    void onRemove() override { journal.push_back("panel-"); }
};

class ButtonMediator final : public framework::MediatorOf<ButtonView> {
  public:
    void onRegister() override {
        journal.push_back("button+");
        // Registered through the mediator and not on the bus directly, so it ends with the
        // mediator: a PING sent after the view has left adds no entry.
        addContextListener(PING, [](const framework::Event&) { journal.push_back("button heard"); });
    }
    void onRemove() override { journal.push_back("button-"); }
    static inline const framework::EventType PING{"test.mediator.ping"};
};

// Removes its own view from the stage while handling an event on the bus.
class SelfClosingMediator final : public framework::MediatorOf<ButtonView> {
  public:
    void onRegister() override {
        addContextListener(ButtonMediator::PING, [this](const framework::Event&) {
            // The next line still uses view(), so the view has to outlive its removal even if the
            // parent held the last other reference.
            view().removeFromParent();
            journal.push_back("closed " + std::to_string(view().numChildren()));
        });
    }
};

struct MediatorFixture : ::testing::Test {
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<DisplayObjectContainer> root = std::make_shared<DisplayObjectContainer>();
    std::unique_ptr<framework::Context> context = std::make_unique<framework::Context>(root, *stage);

    void SetUp() override {
        journal.clear();
        stage->addChild(root);
        context->startup();
    }
    void TearDown() override {
        // The context was given the root and the stage, so it is destroyed while both still exist,
        // and before the drain, so that whatever it defers is released too.
        context.reset();
        platform::DeferredRelease::drain();
    }
};

TEST_F(MediatorFixture, NestedViewsGetMediatorsParentFirstAndAgainWhenReAdded) {
    context->mediatorMap().mapView<PanelView, PanelMediator>();
    context->mediatorMap().mapView<ButtonView, ButtonMediator>();
    auto panel = std::make_shared<PanelView>();
    auto button = std::make_shared<ButtonView>();
    // The button is nested before the panel reaches the stage, so a single addChild() on the root
    // has to find both views, the parent first.
    panel->addChild(button);

    root->addChild(panel);
    EXPECT_EQ(journal, (std::vector<std::string>{"panel+", "button+"}));
    context->dispatch(framework::BasicEvent(ButtonMediator::PING));

    root->removeChild(*panel);
    context->dispatch(framework::BasicEvent(ButtonMediator::PING));  // the removed mediator no longer hears
    root->addChild(panel);
    EXPECT_EQ(journal, (std::vector<std::string>{"panel+", "button+", "button heard", "panel-", "button-",
                                                 "panel+", "button+"}));
    EXPECT_NE(context->mediatorMap().mediatorOf(*button), nullptr);
}

TEST_F(MediatorFixture, UnmappingStopsNewMediatorsOnly) {
    context->mediatorMap().mapView<PanelView, PanelMediator>();
    auto first = std::make_shared<PanelView>();
    root->addChild(first);
    // Only the mapping goes. The first panel keeps its mediator and still reports "panel-", while
    // the panel added next reports nothing.
    context->mediatorMap().unmapView<PanelView>();
    root->addChild(std::make_shared<PanelView>());
    first->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"panel+", "panel-"}));
}

TEST_F(MediatorFixture, AViewRemovedByItsOwnMediatorStaysValidUntilFlushed) {
    context->mediatorMap().mapView<ButtonView, SelfClosingMediator>();
    {
        auto button = std::make_shared<ButtonView>();
        button->addChild(std::make_shared<DisplayObjectContainer>());
        root->addChild(button);
    }
    // The block above has ended, so the test itself no longer holds the button. "closed 1" shows
    // that the view and its child were still whole after the removal.
    context->dispatch(framework::BasicEvent(ButtonMediator::PING));
    context->flushRemoved();
    platform::DeferredRelease::drain();
    EXPECT_EQ(journal, (std::vector<std::string>{"closed 1"}));
    EXPECT_EQ(root->numChildren(), 0u);
}

// A host that only steps frames (the game) frees a closed window and its mediator by the next frame.
TEST_F(MediatorFixture, AClosedViewAndItsMediatorAreFreedOnTheNextFrame) {
    context->mediatorMap().mapView<PanelView, PanelMediator>();
    // The count is static and not tied to this context, so the test compares it with its starting
    // value instead of 0.
    const std::size_t mediatorsBefore = framework::Mediator::liveCount();
    std::weak_ptr<PanelView> closed;
    {
        auto panel = std::make_shared<PanelView>();
        // A weak pointer watches the panel without keeping it alive.
        closed = panel;
        root->addChild(panel);
        root->removeChild(*panel);
    }
    platform::DeferredRelease::drain();
    // There is no flushRemoved() here: stepping one frame has to be enough to let go of the view
    // and its mediator.
    stage->dispatchFrame(1.0 / 60);
    EXPECT_TRUE(closed.expired());
    EXPECT_EQ(framework::Mediator::liveCount(), mediatorsBefore);
}

}  // namespace
