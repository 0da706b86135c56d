#pragma once

#include "framework/Event.h"

namespace core::sound::events {

// Pauses the current music where it stands, or resumes it from there.
class SoundPauseEvent final : public framework::EventOf<SoundPauseEvent> {
  public:
    static inline const framework::EventType PAUSE = framework::eventType<SoundPauseEvent>("pause");
    static inline const framework::EventType RESUME = framework::eventType<SoundPauseEvent>("resume");

    using EventOf::EventOf;
};

}  // namespace core::sound::events
