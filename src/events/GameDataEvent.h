#pragma once

#include "framework/Event.h"

namespace events {

// SAVE: every store-owning model writes its local store (once the saved state has been loaded).
class GameDataEvent final : public framework::EventOf<GameDataEvent> {
  public:
    static inline const framework::EventType SAVE = framework::eventType<GameDataEvent>("save");

    using EventOf::EventOf;
};

}  // namespace events
