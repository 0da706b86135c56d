#pragma once

#include "framework/Event.h"

namespace scenes::adventure::events {

// INIT: the scene switcher enters the expedition; FINALIZE: its root view has left.
class AdventureEvent final : public framework::EventOf<AdventureEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<AdventureEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<AdventureEvent>("finalize");

    using EventOf::EventOf;
};

}  // namespace scenes::adventure::events
