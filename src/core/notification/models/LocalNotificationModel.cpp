/*
 * Keeps the player's notification switch and passes scheduling and cancelling on to the push
 * service where there is one. onAttached() must run first, since it sets the store that saveData()
 * writes to; changes to the switch stay in memory until saveData() is called.
 */
#include "core/notification/models/LocalNotificationModel.h"

#include "DeviceUtil.h"
#include "common/util/StoreCorrections.h"
#include "common/util/StoredValue.h"
#include "platform/notification/PushNotifications.h"
#include "platform/store/LocalStoreProvider.h"

namespace core::notification::models {

namespace {
constexpr const char* STORE_NAME = "notification";
constexpr const char* KEY_ACTIVE = "active";
}  // namespace

// _push stays null off phones, so every use of it is guarded.
void LocalNotificationModel::onAttached() {
    // Only phones have a notification service; elsewhere the switch is kept but nothing is sent.
    if (DeviceUtil::isSmartPhone()) _push = &inject<platform::PushNotifications>();
    _so = &inject<platform::LocalStoreProvider>().store(STORE_NAME);
    common::util::StoreCorrections corrections(STORE_NAME);
    // With no usable stored value the switch counts as on.
    _isActive = common::util::StoredValue::boolean(common::util::StoredValue::at(_so->data(), KEY_ACTIVE),
                                                   corrections, KEY_ACTIVE)
                    .value_or(true);
    if (_push) _push->setBadgeNumber(-1);
}

void LocalNotificationModel::activate(int) {
    _isActive = true;
}

// Only the notification of this id is withdrawn; one scheduled under the other id stays.
void LocalNotificationModel::deactivate(int id) {
    _isActive = false;
    cancel(id);
}

void LocalNotificationModel::confirm() {
    if (_push) _push->registerForPush(PUSH_PROJECT_ID);
}

// With the switch off the request is dropped, not queued, so activate() does not bring it back.
void LocalNotificationModel::registerNotification(int id, const std::string& message, std::int64_t second) {
    if (!_isActive || !_push) return;
    _push->schedule({id, TITLE, message, second, 0});
}

void LocalNotificationModel::cancel(int id) {
    if (_push) _push->cancel(id);
}

void LocalNotificationModel::saveData() {
    _so->data()[KEY_ACTIVE] = _isActive;
    _so->flush();
}

}  // namespace core::notification::models
