#pragma once

#include "framework/Event.h"

namespace scenes::ending::events {

// The ending begins (INIT) or has been left (FINALIZE).
class EndingEvent final : public framework::EventOf<EndingEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<EndingEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<EndingEvent>("finalize");

    using EventOf::EventOf;
};

}  // namespace scenes::ending::events
