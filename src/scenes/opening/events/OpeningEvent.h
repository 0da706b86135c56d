#pragma once

#include "framework/Event.h"

namespace scenes::opening::events {

// The opening begins (INIT) or has been left (FINALIZE).
class OpeningEvent final : public framework::EventOf<OpeningEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<OpeningEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<OpeningEvent>("finalize");

    using EventOf::EventOf;
};

}  // namespace scenes::opening::events
