#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// The fever: START when a fever item is used, CARNAGE when the meat first lands and wipes the field,
// COMPLETE when the meat has faded out.
class FeverEvent final : public framework::EventOf<FeverEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<FeverEvent>("start");
    static inline const framework::EventType CARNAGE = framework::eventType<FeverEvent>("carnage");
    static inline const framework::EventType COMPLETE = framework::eventType<FeverEvent>("complete");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
