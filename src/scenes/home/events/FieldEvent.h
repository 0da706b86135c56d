#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// Requests to the field view: SHAKE it (a heavy landing) or ZOOM into it (before the story).
class FieldEvent final : public framework::EventOf<FieldEvent> {
  public:
    static inline const framework::EventType SHAKE = framework::eventType<FieldEvent>("shake");
    static inline const framework::EventType ZOOM = framework::eventType<FieldEvent>("zoom");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
