#pragma once

#include "scenes/home/events/FieldBatchEvent.h"

namespace scenes::home::events {

// The batch notices of the gold bags (CREATE, REMOVE).
class BootyEvent final : public FieldBatchEvent<BootyEvent> {
  public:
    using FieldBatchEvent::FieldBatchEvent;
};

}  // namespace scenes::home::events
