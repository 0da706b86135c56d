#pragma once

#include "framework/Event.h"

namespace scenes::adventure::events {

// DROP: the fight is over and the ground has stopped; the field view starts the hero's walk-off.
// OPEN is defined for the treasure box and never sent.
class TreasureEvent final : public framework::EventOf<TreasureEvent> {
  public:
    static inline const framework::EventType DROP = framework::eventType<TreasureEvent>("drop");
    static inline const framework::EventType OPEN = framework::eventType<TreasureEvent>("open");

    using EventOf::EventOf;
};

}  // namespace scenes::adventure::events
