/*
 * Logs notification requests and mirrors the scheduled ones into a local store. schedule() and
 * cancel() both reach the entries through scheduled(), which makes sure they form an object, and
 * then flush the store after the change. The badge number and the push registration are only
 * logged.
 */
#include "platform/notification/StandInPushNotifications.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/store/LocalStore.h"

namespace platform {

namespace {
constexpr const char* KEY_SCHEDULED = "scheduled";
}

nlohmann::json& StandInPushNotifications::scheduled() {
    auto& data = _schedule.data();
    const auto found = data.find(KEY_SCHEDULED);
    // A missing key is no error and skips this branch; an entry of another type, such as an array,
    // is set aside with a reason naming that type.
    if (found != data.end() && !found->is_object()) {
        _schedule.setAside(std::string("has \"") + KEY_SCHEDULED + "\" of type " + found->type_name() +
                           ", not an object");
    }
    // Looked up afresh rather than through `found`, which may not outlive setAside(). A missing
    // key is inserted as null, and the next line turns it into an object.
    auto& entries = _schedule.data()[KEY_SCHEDULED];
    if (!entries.is_object()) entries = nlohmann::json::object();
    return entries;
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
    // JSON object keys are strings, so id 7 is stored under "7". Scheduling the same id again
    // replaces its entry.
    scheduled()[std::to_string(notification.id)] = {{"title", notification.title},
                                                    {"message", notification.message},
                                                    {"second", notification.fireAtSecond},
                                                    {"repeat", notification.repeatKind}};
    _schedule.flush();
}

void StandInPushNotifications::cancel(int id) {
    log(LogLevel::Info, "notification: cancelled " + std::to_string(id));
    // Erasing an id that was never scheduled changes nothing; the store is flushed all the same.
    scheduled().erase(std::to_string(id));
    _schedule.flush();
}

}  // namespace platform
