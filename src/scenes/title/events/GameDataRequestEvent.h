#pragma once

#include "framework/Event.h"

namespace scenes::title::events {

// The title tap: load the master data and the saved state, then go on to the first scene.
class GameDataRequestEvent final : public framework::EventOf<GameDataRequestEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<GameDataRequestEvent>("start");

    using EventOf::EventOf;
};

}  // namespace scenes::title::events
