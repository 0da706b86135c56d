#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// The hero's attack chain: START when a swipe sends the waiting hero on its first dash, PRETEND when
// a touch ends while the hero waits, COMPLETE when the hero is back at its home point.
class PlayerAttackEvent final : public framework::EventOf<PlayerAttackEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<PlayerAttackEvent>("start");
    static inline const framework::EventType PRETEND = framework::eventType<PlayerAttackEvent>("pretend");
    static inline const framework::EventType COMPLETE = framework::eventType<PlayerAttackEvent>("complete");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
