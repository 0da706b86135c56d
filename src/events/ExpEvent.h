#pragma once

#include "events/ValueEvent.h"

namespace events {

// Experience points for the player's bar.
class ExpEvent final : public ValueEvent<ExpEvent> {
  public:
    static inline const framework::EventType ADD = framework::eventType<ExpEvent>("add");

    explicit ExpEvent(framework::EventType type, std::int64_t value = 0) : ValueEvent(type, value) {}
};

}  // namespace events
