#pragma once

#include "framework/Event.h"

namespace scenes::adventure::events {

// Notices of the expedition's enemy model: CREATE and REMOVE (the field view reads the model's lists of
// the tick while handling them) and DEFEAT at a knock-away. No payload.
class EnemyEvent final : public framework::EventOf<EnemyEvent> {
  public:
    static inline const framework::EventType CREATE = framework::eventType<EnemyEvent>("create");
    static inline const framework::EventType REMOVE = framework::eventType<EnemyEvent>("remove");
    static inline const framework::EventType DEFEAT = framework::eventType<EnemyEvent>("defeat");

    using EventOf::EventOf;
};

}  // namespace scenes::adventure::events
