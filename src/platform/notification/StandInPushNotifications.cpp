#include "platform/notification/StandInPushNotifications.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/store/LocalStore.h"

namespace platform {

namespace {
constexpr const char* KEY_SCHEDULED = "scheduled";
}

void StandInPushNotifications::setBadgeNumber(int number) {
    log(LogLevel::Info, "notification: badge number " + std::to_string(number));
}

void StandInPushNotifications::registerForPush(const std::string& projectId) {
    log(LogLevel::Info, "notification: registered for push as " + projectId);
}

void StandInPushNotifications::schedule(const Scheduled& notification) {
    log(LogLevel::Info, "notification: scheduled " + std::to_string(notification.id) + " at " +
                            std::to_string(notification.fireAtSecond) + " - " + notification.title + ": " +
                            notification.message);
    _schedule.data()[KEY_SCHEDULED][std::to_string(notification.id)] = {{"title", notification.title},
                                                                        {"message", notification.message},
                                                                        {"second", notification.fireAtSecond},
                                                                        {"repeat", notification.repeatKind}};
    _schedule.flush();
}

void StandInPushNotifications::cancel(int id) {
    log(LogLevel::Info, "notification: cancelled " + std::to_string(id));
    auto& scheduled = _schedule.data()[KEY_SCHEDULED];
    if (!scheduled.is_object()) scheduled = nlohmann::json::object();
    scheduled.erase(std::to_string(id));
    _schedule.flush();
}

}  // namespace platform
