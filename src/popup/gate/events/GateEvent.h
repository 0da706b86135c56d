#pragma once

#include "framework/Event.h"

namespace popup::gate::events {

// Opens and closes the gate popup, where the area of an expedition is chosen.
class GateEvent final : public framework::EventOf<GateEvent> {
  public:
    static inline const framework::EventType OPEN = framework::eventType<GateEvent>("open");
    static inline const framework::EventType CLOSE = framework::eventType<GateEvent>("close");

    using EventOf::EventOf;
};

}  // namespace popup::gate::events
