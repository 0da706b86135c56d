#pragma once

#include "framework/Event.h"

namespace common::indicator::events {

// Shows the busy indicator (START) or hides it (COMPLETE). The time-out is carried but has no effect.
class IndicatorEvent final : public framework::EventOf<IndicatorEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<IndicatorEvent>("start");
    static inline const framework::EventType COMPLETE = framework::eventType<IndicatorEvent>("complete");

    explicit IndicatorEvent(framework::EventType type, double timeout = -1)
        : EventOf(type), _timeout(timeout) {}

    double timeout() const { return _timeout; }

  private:
    double _timeout;
};

}  // namespace common::indicator::events
