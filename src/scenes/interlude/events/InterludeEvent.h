#pragma once

#include "framework/Event.h"

namespace scenes::interlude::events {

// The interlude begins (INIT) or has been left (FINALIZE).
class InterludeEvent final : public framework::EventOf<InterludeEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<InterludeEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<InterludeEvent>("finalize");

    using EventOf::EventOf;
};

}  // namespace scenes::interlude::events
