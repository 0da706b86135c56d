#pragma once

#include "events/ValueEvent.h"

namespace events {

// Gold earned or spent. `isReflect` false adds the gold without redrawing the gold display.
class GoldEvent final : public ValueEvent<GoldEvent> {
  public:
    static inline const framework::EventType ADD = framework::eventType<GoldEvent>("add");
    static inline const framework::EventType CONSUME = framework::eventType<GoldEvent>("consume");

    explicit GoldEvent(framework::EventType type, std::int64_t value = 0, bool isReflect = true)
        : ValueEvent(type, value), _isReflect(isReflect) {}

    bool isReflect() const { return _isReflect; }

  private:
    bool _isReflect;
};

}  // namespace events
