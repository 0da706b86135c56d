#pragma once

#include <memory>
#include <string>

#include "framework/EventType.h"

namespace framework {

// Base of every event sent on the shared bus. Events neither bubble nor can be cancelled; the payload
// of a subclass is given to its constructor and read through accessors.
class Event {
  public:
    explicit Event(EventType type) : _type(type) {}
    virtual ~Event() = default;

    EventType type() const { return _type; }
    // A new event of the same class with the same type and payload.
    virtual std::shared_ptr<Event> clone() const = 0;
    // A text for debugging: class name, type and the fixed flags.
    std::string toString() const;

  protected:
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    void setType(EventType type) { _type = type; }

  private:
    EventType _type;
};

// Gives an event class its clone; derive as `class GoldEvent : public EventOf<GoldEvent>`.
template <class Derived>
class EventOf : public Event {
  public:
    using Event::Event;
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

// An event with a type and no payload ("startupComplete" and the like).
class BasicEvent final : public EventOf<BasicEvent> {
  public:
    using EventOf::EventOf;
};

}  // namespace framework
