#pragma once

#include "scenes/home/events/FieldBatchEvent.h"

namespace scenes::home::events {

// The level boss: APPEAR asks for it to fall, DROP is its first landing, READY its fourth (the hero's
// rolling attack follows); CREATE and REMOVE are its batch notices.
class BossEvent final : public FieldBatchEvent<BossEvent> {
  public:
    static inline const framework::EventType APPEAR = framework::eventType<BossEvent>("appear");
    static inline const framework::EventType DROP = framework::eventType<BossEvent>("drop");
    static inline const framework::EventType READY = framework::eventType<BossEvent>("ready");

    using FieldBatchEvent::FieldBatchEvent;
};

}  // namespace scenes::home::events
