#pragma once

#include "scenes/home/events/FieldBatchEvent.h"

namespace scenes::home::events {

// The batch notices of the hero (CREATE, REMOVE).
class PlayerEvent final : public FieldBatchEvent<PlayerEvent> {
  public:
    using FieldBatchEvent::FieldBatchEvent;
};

}  // namespace scenes::home::events
