/*
 * Checks that events dispatched on a context run the commands mapped to them, and that the
 * context's injector builds and shares its singletons. The commands leave their trace in a tally
 * held by the injector, so a test dispatches an event and then reads the tally back. The fixture
 * maps the tally during set-up, because a command asks for it as soon as it runs. The last tests
 * leave events aside and look at how singletons are made, attached and found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/Command.h"
#include "framework/Context.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace sample::events {

using framework::EventType;

class CountEvent final : public framework::EventOf<CountEvent> {
  public:
    // The type's text is the qualified class name and this suffix, so moving the class to another
    // namespace changes the text compared in the first test.
    static inline const EventType ADD = framework::eventType<CountEvent>("add");
    CountEvent(EventType type, int amount) : EventOf(type), _amount(amount) {}
    int amount() const { return _amount; }
    void setAmount(int amount) { _amount = amount; }

  private:
    int _amount;
};

}  // namespace sample::events

namespace {

using framework::EventType;
using sample::events::CountEvent;

struct Tally : framework::Actor {
    std::vector<int> seen;
    int attachedCount = 0;
    void onAttached() override { ++attachedCount; }
};

class AddCommand final : public framework::Command {
  public:
    void execute() override { inject<Tally>().seen.push_back(eventAs<CountEvent>().amount()); }
};

class UnmapSelfCommand final : public framework::Command {
  public:
    void execute() override {
        // Takes out the other command's row and then its own while the dispatch that runs this
        // command is still going on.
        commandMap().unmapEvent<AddCommand>(CountEvent::ADD);
        commandMap().unmapEvent<UnmapSelfCommand>(CountEvent::ADD);
    }
};

struct ContextFixture : ::testing::Test {
    platform::Stage stage;
    std::shared_ptr<platform::DisplayObjectContainer> root =
        std::make_shared<platform::DisplayObjectContainer>();
    // Built from root and stage, so it is declared after them; members are destroyed in reverse
    // order, which lets the context go first.
    framework::Context context{root, stage};
    void SetUp() override { context.injector().mapSingleton<Tally>(); }
    Tally& tally() { return context.injector().get<Tally>(); }
};

TEST_F(ContextFixture, AReusedEventIsReadWithTheValuesOfEachSend) {
    context.commandMap().mapEvent<AddCommand, CountEvent>(CountEvent::ADD);
    CountEvent reused(CountEvent::ADD, 1);
    context.dispatch(reused);
    reused.setAmount(5);
    // The same object goes out twice; a command that kept the first amount would leave 1, 1 in the
    // tally.
    context.dispatch(reused);
    EXPECT_EQ(tally().seen, (std::vector<int>{1, 5}));
    EXPECT_EQ(CountEvent::ADD.str(), "sample.events.CountEvent.add");
}

TEST_F(ContextFixture, OneShotRowsRunOnce) {
    // The true makes the row one-shot: the event with 1 runs the command and drops the row, so the
    // one with 2 finds nothing.
    context.commandMap().mapEvent<AddCommand, CountEvent>(CountEvent::ADD, true);
    context.dispatch(CountEvent(CountEvent::ADD, 1));
    context.dispatch(CountEvent(CountEvent::ADD, 2));
    EXPECT_EQ(tally().seen, (std::vector<int>{1}));
    EXPECT_FALSE(context.commandMap().hasEventCommand<AddCommand>(CountEvent::ADD));
}

TEST_F(ContextFixture, UnmappingDuringTheTriggeringDispatchStopsLaterRows) {
    // Mapped first, so it runs ahead of AddCommand, whose row must then be skipped within the same
    // dispatch. The event with 4 finds no row at all.
    context.commandMap().mapEvent<UnmapSelfCommand, CountEvent>(CountEvent::ADD);
    context.commandMap().mapEvent<AddCommand, CountEvent>(CountEvent::ADD);
    context.dispatch(CountEvent(CountEvent::ADD, 3));
    context.dispatch(CountEvent(CountEvent::ADD, 4));
    EXPECT_TRUE(tally().seen.empty());
}

TEST_F(ContextFixture, AnEventOfAnotherClassIsIgnored) {
    context.commandMap().mapEvent<AddCommand, CountEvent>(CountEvent::ADD);
    // Has the mapped type but not the mapped class, so there is no amount for the command to read.
    context.dispatch(framework::BasicEvent(CountEvent::ADD));
    EXPECT_TRUE(tally().seen.empty());
}

struct Left;
struct Right : framework::Actor {
    Left* left = nullptr;
    void onAttached() override;
};
struct Left : framework::Actor {
    Right* right = nullptr;
    void onAttached() override { right = &inject<Right>(); }
};
// Placed after Left so that the complete type is known here.
void Right::onAttached() {
    left = &inject<Left>();
}

TEST_F(ContextFixture, SingletonsAreLazyAndMayReferToEachOther) {
    context.injector().mapSingleton<Left>();
    context.injector().mapSingleton<Right>();
    Left& left = context.injector().get<Left>();
    // Getting Left attaches it, which gets Right, which asks for Left again. The circle closes
    // only if Left can already be found while its onAttached() is running.
    EXPECT_EQ(left.right->left, &left);
    EXPECT_EQ(&context.injector().get<Right>(), left.right);
    EXPECT_EQ(tally().attachedCount, 1);
    EXPECT_EQ(&tally(), &tally());
    EXPECT_THROW(context.injector().get<int>(), std::logic_error);
}

struct Source : framework::Actor {
    virtual int kind() const { return 0; }
    bool attached = false;
    void onAttached() override { attached = true; }
};
struct FetchedSource final : Source {
    int kind() const override { return 2; }
};

TEST_F(ContextFixture, ASingletonCanBeMadeOfASubclass) {
    // Registered under the base type and built as the subclass; the inherited onAttached() still
    // runs.
    context.injector().mapSingletonOf<Source, FetchedSource>();
    Source& source = context.injector().get<Source>();
    EXPECT_EQ(source.kind(), 2);
    EXPECT_TRUE(source.attached);
    EXPECT_EQ(&context.injector().get<Source>(), &source);
}

}  // namespace
