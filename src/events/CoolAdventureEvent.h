#pragma once

#include "events/ValueEvent.h"

namespace events {

// Starts the gate's cool-down after an expedition departs; the value is in seconds.
class CoolAdventureEvent final : public ValueEvent<CoolAdventureEvent> {
  public:
    static inline const framework::EventType ADD = framework::eventType<CoolAdventureEvent>("add");

    CoolAdventureEvent(framework::EventType type, std::int64_t seconds) : ValueEvent(type, seconds) {}
};

}  // namespace events
