#pragma once

#include "framework/Event.h"

namespace scenes::cage::events {

// The cage field's monsters for its view: CREATE when new ones are listed in `createMonsterList` of the
// field model, REMOVE when some are listed in its `removeMonsterList`. No payload; the receiver reads
// the lists.
class MonsterEvent final : public framework::EventOf<MonsterEvent> {
  public:
    static inline const framework::EventType CREATE = framework::eventType<MonsterEvent>("create");
    static inline const framework::EventType REMOVE = framework::eventType<MonsterEvent>("remove");
    static inline const framework::EventType WAIT = framework::eventType<MonsterEvent>("wait");

    using EventOf::EventOf;
};

}  // namespace scenes::cage::events
