#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// The field has run empty (START: show the waiting mark) or monsters are coming back (COMPLETE).
class EnemyWaitingEvent final : public framework::EventOf<EnemyWaitingEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<EnemyWaitingEvent>("start");
    static inline const framework::EventType COMPLETE = framework::eventType<EnemyWaitingEvent>("complete");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
