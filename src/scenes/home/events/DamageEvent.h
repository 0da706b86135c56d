#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// ENEMY: the hero's slash dealt `value` to the monster `id`. Sent for every hit, so one object is made
// and refilled with `setParam`.
class DamageEvent final : public framework::EventOf<DamageEvent> {
  public:
    static inline const framework::EventType ENEMY = framework::eventType<DamageEvent>("enemy");

    explicit DamageEvent(framework::EventType type, int id = 0, int value = 0, bool isCritical = false)
        : EventOf(type), _id(id), _value(value), _isCritical(isCritical) {}

    void setParam(int id, int value, bool isCritical) {
        _id = id;
        _value = value;
        _isCritical = isCritical;
    }
    int id() const { return _id; }
    int value() const { return _value; }
    bool isCritical() const { return _isCritical; }

  private:
    int _id;
    int _value;
    bool _isCritical;
};

}  // namespace scenes::home::events
