#pragma once

#include "framework/Event.h"

namespace scenes::narrative {

// The message events of the caption scenes, one class per scene (each type names its own class):
// NEXT asks for the next row, UPDATE tells that it is current, COMPLETE that the last caption has
// faded out. START is kept with the others and is sent by nothing.
template <class Derived>
class CaptionMessageEventOf : public framework::EventOf<Derived> {
  public:
    static inline const framework::EventType START = framework::eventType<Derived>("start");
    static inline const framework::EventType NEXT = framework::eventType<Derived>("next");
    static inline const framework::EventType UPDATE = framework::eventType<Derived>("update");
    static inline const framework::EventType COMPLETE = framework::eventType<Derived>("complete");

    using framework::EventOf<Derived>::EventOf;
};

}  // namespace scenes::narrative
