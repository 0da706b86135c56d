#pragma once

#include "scenes/home/events/FieldBatchEvent.h"

namespace scenes::home::events {

// The batch notices of the fever meat (CREATE, REMOVE).
class MeatEvent final : public FieldBatchEvent<MeatEvent> {
  public:
    using FieldBatchEvent::FieldBatchEvent;
};

}  // namespace scenes::home::events
