/*
 * Sends notification events through the context and compares the calls that reach a recording push
 * service. One command handles the five event types, and a switch held by the model decides
 * whether a registration is scheduled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceUtil.h"
#include "core/notification/controllers/LocalNotificationCommand.h"
#include "core/notification/events/LocalNotificationEvent.h"
#include "core/notification/models/LocalNotificationModel.h"
#include "game/support/RecordingPush.h"
#include "game/support/TestContext.h"
#include "platform/notification/PushNotifications.h"

namespace {

using core::notification::events::LocalNotificationEvent;
using core::notification::models::LocalNotificationModel;
using testing_support::RecordingPush;

struct NotificationFixture : ::testing::Test {
    testing_support::TestContext game;
    RecordingPush push;

    void SetUp() override {
        game.mapService<platform::PushNotifications>(push);
        // A singleton, so the switch set by one event is still in force for the next and can be
        // read by the test.
        game.context->injector().mapSingleton<LocalNotificationModel>();
        for (const auto type : {LocalNotificationEvent::ACTIVATE, LocalNotificationEvent::DEACTIVATE,
                                LocalNotificationEvent::CONFIRM, LocalNotificationEvent::REGISTER,
                                LocalNotificationEvent::CANCEL}) {
            game.context->commandMap()
                .mapEvent<core::notification::controllers::LocalNotificationCommand, LocalNotificationEvent>(
                    type);
        }
    }
    // The id shared by these events appears as 2 in the recorded calls. The time shows only in a
    // schedule call, so other types can leave it at 0.
    void send(framework::EventType type, std::int64_t second = 0) {
        game.dispatch(
            LocalNotificationEvent(type, LocalNotificationModel::ID_ADVENTURE_COOLTIME, "msg", second));
    }
};

TEST_F(NotificationFixture, TheSwitchDecidesWhetherAGateNotificationIsScheduled) {
    send(LocalNotificationEvent::REGISTER, 100);  // a first run without a store: notifications are on
    send(LocalNotificationEvent::DEACTIVATE);
    send(LocalNotificationEvent::REGISTER, 200);  // switched off: cancelled, nothing scheduled
    send(LocalNotificationEvent::ACTIVATE);
    send(LocalNotificationEvent::REGISTER, 300);
    // Each schedule directly follows a cancel of the same id, so a new registration replaces the
    // earlier one. REGISTER 200 gets no further than its cancel.
    EXPECT_EQ(push.calls,
              (std::vector<std::string>{"badge -1", "cancel 2", "schedule 2 モルヴェ 100", "cancel 2",
                                        "cancel 2", "cancel 2", "schedule 2 モルヴェ 300"}));
}

TEST_F(NotificationFixture, TheSwitchIsKeptInTheStoreOnSave) {
    send(LocalNotificationEvent::DEACTIVATE);
    // Saving is asked for explicitly, and the value is then read from the store, not from the
    // model.
    game.get<LocalNotificationModel>().saveData();
    EXPECT_EQ(game.stores.store("notification").data()["active"], false);
    // The confirmation reaches the service even though the switch is off.
    send(LocalNotificationEvent::CONFIRM);
    EXPECT_EQ(push.calls.back(), "push Morvessian");
}

TEST_F(NotificationFixture, OnADesktopNothingReachesTheNotificationServiceButTheSwitchIsKept) {
    DeviceUtil::setDeviceStrings("Windows 10", "Microsoft");
    for (const auto type : {LocalNotificationEvent::CONFIRM, LocalNotificationEvent::REGISTER,
                            LocalNotificationEvent::CANCEL, LocalNotificationEvent::DEACTIVATE}) {
        send(type, 100);
    }
    EXPECT_TRUE(push.calls.empty());
    // DEACTIVATE came last in the list, so the model did take in the event although the service
    // heard nothing.
    EXPECT_FALSE(game.get<LocalNotificationModel>().isActive());
    // The strings are shared by the whole process and this fixture has no TearDown, so they are
    // put back here. The checks above are EXPECTs, which do not leave the test early.
    DeviceUtil::setDeviceStrings("Linux", "Linux");
}

}  // namespace
