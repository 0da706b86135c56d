#pragma once

#include "framework/Event.h"

namespace common::footer::events {

// Shows or hides the footer banner under the current scene.
class FooterEvent final : public framework::EventOf<FooterEvent> {
  public:
    static inline const framework::EventType SHOW = framework::eventType<FooterEvent>("show");
    static inline const framework::EventType HIDE = framework::eventType<FooterEvent>("hide");

    using EventOf::EventOf;
};

}  // namespace common::footer::events
