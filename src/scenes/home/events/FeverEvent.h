#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// A fever item was used (START), its meat landed and orders the carnage (CARNAGE), the meat has faded
// out and the fever is over (COMPLETE).
class FeverEvent final : public framework::EventOf<FeverEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<FeverEvent>("start");
    static inline const framework::EventType CARNAGE = framework::eventType<FeverEvent>("carnage");
    static inline const framework::EventType COMPLETE = framework::eventType<FeverEvent>("complete");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
