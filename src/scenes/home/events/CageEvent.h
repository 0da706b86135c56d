#pragma once

#include "scenes/home/events/FieldBatchEvent.h"

namespace scenes::home::events {

// The batch notices of the cage on the home field (CREATE, REMOVE).
class CageEvent final : public FieldBatchEvent<CageEvent> {
  public:
    using FieldBatchEvent::FieldBatchEvent;
};

}  // namespace scenes::home::events
