#pragma once

#include "framework/Event.h"
#include "platform/geom/Point.h"

namespace scenes::cage::events {

// A touch on the cage field: START when it begins, at `finger` in field coordinates (those of the
// screen). COMPLETE is defined for the end of a touch and is not sent.
class SwipeEvent final : public framework::EventOf<SwipeEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<SwipeEvent>("start");
    static inline const framework::EventType COMPLETE = framework::eventType<SwipeEvent>("complete");

    SwipeEvent(framework::EventType type, platform::Point finger) : EventOf(type), _finger(finger) {}

    platform::Point finger() const { return _finger; }

  private:
    platform::Point _finger;
};

}  // namespace scenes::cage::events
