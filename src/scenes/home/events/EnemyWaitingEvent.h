#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// START: the field has run empty and waits for monsters; COMPLETE: monsters are coming back.
class EnemyWaitingEvent final : public framework::EventOf<EnemyWaitingEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<EnemyWaitingEvent>("start");
    static inline const framework::EventType COMPLETE = framework::eventType<EnemyWaitingEvent>("complete");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
