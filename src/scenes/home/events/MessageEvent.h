#pragma once

#include <string>

#include "framework/Event.h"

namespace scenes::home::events {

// Asks the home screen to show one idle line of the heroine; an empty line shows nothing.
class MessageEvent final : public framework::EventOf<MessageEvent> {
  public:
    static inline const framework::EventType SHOW = framework::eventType<MessageEvent>("show");

    MessageEvent(framework::EventType type, std::string message)
        : EventOf(type), _message(std::move(message)) {}

    const std::string& message() const { return _message; }

  private:
    std::string _message;
};

}  // namespace scenes::home::events
