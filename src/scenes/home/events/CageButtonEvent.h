#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// Lets the cage on the home field take taps again, or stops it.
class CageButtonEvent final : public framework::EventOf<CageButtonEvent> {
  public:
    static inline const framework::EventType ENABLE = framework::eventType<CageButtonEvent>("enable");
    static inline const framework::EventType DISABLE = framework::eventType<CageButtonEvent>("disable");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
