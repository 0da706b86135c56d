#pragma once

#include "framework/Event.h"

namespace scenes::story::events {

// The skip button freezes the story field where it is.
class StoryFieldEvent final : public framework::EventOf<StoryFieldEvent> {
  public:
    static inline const framework::EventType PAUSE = framework::eventType<StoryFieldEvent>("pause");

    using EventOf::EventOf;
};

}  // namespace scenes::story::events
