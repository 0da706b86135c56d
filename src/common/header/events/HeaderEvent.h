#pragma once

#include "framework/Event.h"

namespace common::header::events {

// Shows or hides the header bar over the current scene.
class HeaderEvent final : public framework::EventOf<HeaderEvent> {
  public:
    static inline const framework::EventType SHOW = framework::eventType<HeaderEvent>("show");
    static inline const framework::EventType HIDE = framework::eventType<HeaderEvent>("hide");

    using EventOf::EventOf;
};

}  // namespace common::header::events
