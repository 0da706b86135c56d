#pragma once

#include "framework/Event.h"

namespace scenes::cage::events {

// The cage scene begins (INIT) or has been left (FINALIZE).
class CageEvent final : public framework::EventOf<CageEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<CageEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<CageEvent>("finalize");

    using EventOf::EventOf;
};

}  // namespace scenes::cage::events
