/*
 * Pins down what an event bus does when listeners change it during a dispatch, and how event types
 * get and compare their text. Listeners append names to a list, so one comparison covers both the
 * order and the number of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Event.h"
#include "framework/EventBus.h"

namespace {

using framework::BasicEvent;
using framework::EventBus;
using framework::EventType;

const EventType PING{"test.ping"};
const EventType PONG{"test.pong"};

TEST(EventBus, CallsListenersInRegistrationOrderOnASnapshot) {
    EventBus bus;
    std::vector<std::string> calls;
    // Captured by reference, because the first listener needs an id that is known only after the
    // second is registered.
    EventBus::ListenerId second = 0;
    bus.addListener(PING, [&](const auto&) {
        calls.push_back("first");
        bus.removeListener(second);  // removed: not called any more
        bus.addListener(PING,
                        [&](const auto&) { calls.push_back("late"); });  // added: from the next dispatch
    });
    second = bus.addListener(PING, [&](const auto&) { calls.push_back("second"); });
    bus.addListener(PING, [&](const auto&) { calls.push_back("third"); });

    bus.dispatch(BasicEvent(PING));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));

    calls.clear();
    bus.dispatch(BasicEvent(PING));
    // The first listener adds another "late" during this dispatch too, but that one has to wait,
    // hence one entry and not two.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "late"}));
}

TEST(EventBus, NestedDispatchesAndSelfRemoval) {
    EventBus bus;
    std::vector<std::string> calls;
    EventBus::ListenerId self = 0;
    self = bus.addListener(PING, [&](const auto&) {
        calls.push_back("ping");
        bus.removeListener(self);
        bus.dispatch(BasicEvent(PONG));
        bus.dispatch(BasicEvent(PING));  // already removed: the nested dispatch does not call it again
    });
    bus.addListener(PONG, [&](const auto&) { calls.push_back("pong"); });
    bus.addListener(PING, [&](const auto&) { calls.push_back("ping2"); });

    bus.dispatch(BasicEvent(PING));
    // The nested PING reaches only ping2; when it returns, the outer dispatch goes on to ping2 as
    // well.
    EXPECT_EQ(calls, (std::vector<std::string>{"ping", "pong", "ping2", "ping2"}));
    EXPECT_TRUE(bus.hasListener(PING));
    EXPECT_EQ(bus.dispatchDepth(), 0);
}

TEST(EventType, NamesComeFromTheClassAndCompareByText) {
    // One side is put together at run time, so equality cannot rest on both sharing a literal's
    // address.
    EXPECT_EQ(EventType("a.b"), EventType(std::string("a.") + "b"));
    EXPECT_FALSE(EventType("a.b") == EventType("a.c"));
    EXPECT_EQ(framework::eventType<framework::BasicEvent>("ping").str(), "framework.BasicEvent.ping");
}

}  // namespace
