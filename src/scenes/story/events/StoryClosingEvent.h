#pragma once

#include "framework/Event.h"

namespace scenes::story::events {

// The script after the fight: the field asks for it (START); COMPLETE ends the episode (the script finished,
// or the skip button).
class StoryClosingEvent final : public framework::EventOf<StoryClosingEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<StoryClosingEvent>("start");
    static inline const framework::EventType COMPLETE = framework::eventType<StoryClosingEvent>("complete");

    using EventOf::EventOf;
};

}  // namespace scenes::story::events
