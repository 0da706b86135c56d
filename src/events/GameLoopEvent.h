#pragma once

#include "framework/Event.h"

namespace events {

// The game's tick: one UPDATE per rendered frame, always the same object. PAUSE and RESUME are listened
// to by the field mediators.
class GameLoopEvent final : public framework::EventOf<GameLoopEvent> {
  public:
    static inline const framework::EventType UPDATE = framework::eventType<GameLoopEvent>("update");
    static inline const framework::EventType PAUSE = framework::eventType<GameLoopEvent>("pause");
    static inline const framework::EventType RESUME = framework::eventType<GameLoopEvent>("resume");

    using EventOf::EventOf;
};

}  // namespace events
