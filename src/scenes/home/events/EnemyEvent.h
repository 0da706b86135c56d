#pragma once

#include "scenes/home/events/FieldBatchEvent.h"

namespace scenes::home::events {

// The batch notices of the monsters (CREATE, REMOVE).
class EnemyEvent final : public FieldBatchEvent<EnemyEvent> {
  public:
    using FieldBatchEvent::FieldBatchEvent;
};

}  // namespace scenes::home::events
