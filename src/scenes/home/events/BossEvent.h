#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// The level boss: CREATE and REMOVE are the boss model's batch notices of one tick; APPEAR asks for the
// boss to fall, DROP is its first landing, READY its fourth.
class BossEvent final : public framework::EventOf<BossEvent> {
  public:
    static inline const framework::EventType CREATE = framework::eventType<BossEvent>("create");
    static inline const framework::EventType REMOVE = framework::eventType<BossEvent>("remove");
    static inline const framework::EventType APPEAR = framework::eventType<BossEvent>("appear");
    static inline const framework::EventType DROP = framework::eventType<BossEvent>("drop");
    static inline const framework::EventType READY = framework::eventType<BossEvent>("ready");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
