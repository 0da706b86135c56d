#pragma once

#include "framework/Event.h"
#include "platform/geom/Point.h"

namespace scenes::home::events {

// A touch on the home field began (START), moved (UPDATE) or ended (COMPLETE) at `finger`, a point in
// the field view's coordinates.
class SwipeEvent final : public framework::EventOf<SwipeEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<SwipeEvent>("start");
    static inline const framework::EventType UPDATE = framework::eventType<SwipeEvent>("update");
    static inline const framework::EventType COMPLETE = framework::eventType<SwipeEvent>("complete");

    SwipeEvent(framework::EventType type, platform::Point finger) : EventOf(type), _finger(finger) {}

    const platform::Point& finger() const { return _finger; }

  private:
    platform::Point _finger;
};

}  // namespace scenes::home::events
