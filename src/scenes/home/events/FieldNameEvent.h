#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// Asks the field view to show the banner with the current field's name.
class FieldNameEvent final : public framework::EventOf<FieldNameEvent> {
  public:
    static inline const framework::EventType SHOW = framework::eventType<FieldNameEvent>("show");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
