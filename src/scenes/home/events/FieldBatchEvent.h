#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// Base of the notices a kind model of the home field sends at the end of its step: CREATE when objects
// were made since its last step, REMOVE when its step dropped some. The listener reads the model's
// created or removed list while the notice is being sent; each model sends one reused object of each.
template <class Derived>
class FieldBatchEvent : public framework::EventOf<Derived> {
  public:
    static inline const framework::EventType CREATE = framework::eventType<Derived>("create");
    static inline const framework::EventType REMOVE = framework::eventType<Derived>("remove");

    using framework::EventOf<Derived>::EventOf;
};

}  // namespace scenes::home::events
