#pragma once

#include "framework/Event.h"

namespace scenes::story::events {

// The story scene begins (INIT) or has been left (FINALIZE).
class StoryEvent final : public framework::EventOf<StoryEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<StoryEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<StoryEvent>("finalize");

    using EventOf::EventOf;
};

}  // namespace scenes::story::events
