#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The device's push and local notifications: registration, the badge number, and scheduling and
// cancelling a local notification by id.
class PushNotifications {
  public:
    struct Scheduled {
        int id;
        std::string title;
        std::string message;
        std::int64_t fireAtSecond;  // whole seconds since the epoch
        int repeatKind;
    };

    virtual ~PushNotifications() = default;
    virtual void setBadgeNumber(int number) = 0;
    virtual void registerForPush(const std::string& projectId) = 0;
    virtual void schedule(const Scheduled& notification) = 0;
    virtual void cancel(int id) = 0;
};

}  // namespace platform
