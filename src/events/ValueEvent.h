#pragma once

#include <cstdint>

#include "framework/Event.h"

namespace events {

// Base of the resource events that carry one amount. The amount is writable so that a sender can keep
// one object and send it again with a new amount (the home field does so for every capture).
template <class Derived>
class ValueEvent : public framework::EventOf<Derived> {
  public:
    ValueEvent(framework::EventType type, std::int64_t value)
        : framework::EventOf<Derived>(type), _value(value) {}

    std::int64_t value() const { return _value; }
    void setValue(std::int64_t value) { _value = value; }

  private:
    std::int64_t _value;
};

}  // namespace events
