#pragma once

#include "framework/Event.h"

namespace common::achievement::events {

// CHECK asks for one unlock check of every category; UNLOCK tells that a row was unlocked.
class AchievementEvent final : public framework::EventOf<AchievementEvent> {
  public:
    static inline const framework::EventType CHECK = framework::eventType<AchievementEvent>("check");
    static inline const framework::EventType UNLOCK = framework::eventType<AchievementEvent>("unlock");

    using EventOf::EventOf;
};

}  // namespace common::achievement::events
