#pragma once

#include "framework/Event.h"

namespace scenes::evolution::events {

// The evolution scene begins (INIT) or has been left (FINALIZE).
class EvolutionEvent final : public framework::EventOf<EvolutionEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<EvolutionEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<EvolutionEvent>("finalize");

    using EventOf::EventOf;
};

}  // namespace scenes::evolution::events
