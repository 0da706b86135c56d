#pragma once

#include <cstdint>
#include <string>

#include "framework/Event.h"

namespace core::notification::events {

// Requests about the local notification of an id: switching notifications on and off, registering
// with the push service, scheduling and cancelling.
class LocalNotificationEvent final : public framework::EventOf<LocalNotificationEvent> {
  public:
    static inline const framework::EventType ACTIVATE =
        framework::eventType<LocalNotificationEvent>("activate");
    static inline const framework::EventType DEACTIVATE =
        framework::eventType<LocalNotificationEvent>("deactivate");
    static inline const framework::EventType CONFIRM =
        framework::eventType<LocalNotificationEvent>("confirm");
    static inline const framework::EventType REGISTER =
        framework::eventType<LocalNotificationEvent>("register");
    static inline const framework::EventType CANCEL = framework::eventType<LocalNotificationEvent>("cancel");

    LocalNotificationEvent(framework::EventType type, int id, std::string message = "",
                           std::int64_t second = 0)
        : EventOf(type), _id(id), _message(std::move(message)), _second(second) {}

    int id() const { return _id; }
    const std::string& message() const { return _message; }
    // When to fire, in whole seconds since the epoch.
    std::int64_t second() const { return _second; }

  private:
    int _id;
    std::string _message;
    std::int64_t _second;
};

}  // namespace core::notification::events
