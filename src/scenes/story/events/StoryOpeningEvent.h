#pragma once

#include "framework/Event.h"

namespace scenes::story::events {

// The script before the fight: the field asks for it (START), the scene reports it finished (COMPLETE).
class StoryOpeningEvent final : public framework::EventOf<StoryOpeningEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<StoryOpeningEvent>("start");
    static inline const framework::EventType COMPLETE = framework::eventType<StoryOpeningEvent>("complete");

    using EventOf::EventOf;
};

}  // namespace scenes::story::events
