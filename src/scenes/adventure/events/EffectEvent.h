#pragma once

#include "framework/Event.h"

namespace scenes::adventure::events {

// Notices of the expedition's effect model: the effects created or removed in this tick are in the
// model's lists while these are handled. No payload.
class EffectEvent final : public framework::EventOf<EffectEvent> {
  public:
    static inline const framework::EventType CREATE = framework::eventType<EffectEvent>("create");
    static inline const framework::EventType REMOVE = framework::eventType<EffectEvent>("remove");

    using EventOf::EventOf;
};

}  // namespace scenes::adventure::events
