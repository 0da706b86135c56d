#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// Lets the home menu's buttons take touches again, or stops them; their faces stay as they are.
class MenuButtonEvent final : public framework::EventOf<MenuButtonEvent> {
  public:
    static inline const framework::EventType ENABLE = framework::eventType<MenuButtonEvent>("enable");
    static inline const framework::EventType DISABLE = framework::eventType<MenuButtonEvent>("disable");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
