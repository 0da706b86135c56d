#pragma once

#include "framework/Event.h"

namespace events {

// A value of the player's state has changed; the views showing it read it again.
class RefreshEvent final : public framework::EventOf<RefreshEvent> {
  public:
    static inline const framework::EventType EXP = framework::eventType<RefreshEvent>("exp");
    static inline const framework::EventType GOLD = framework::eventType<RefreshEvent>("gold");
    static inline const framework::EventType MEAT = framework::eventType<RefreshEvent>("meat");

    using EventOf::EventOf;
};

}  // namespace events
