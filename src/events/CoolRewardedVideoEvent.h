#pragma once

#include "events/ValueEvent.h"

namespace events {

// Starts the wait before the next rewarded-video offer; the value is in seconds.
class CoolRewardedVideoEvent final : public ValueEvent<CoolRewardedVideoEvent> {
  public:
    static inline const framework::EventType ADD = framework::eventType<CoolRewardedVideoEvent>("add");

    CoolRewardedVideoEvent(framework::EventType type, std::int64_t seconds) : ValueEvent(type, seconds) {}
};

}  // namespace events
