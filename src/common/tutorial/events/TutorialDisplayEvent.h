#pragma once

#include "framework/Event.h"

namespace common::tutorial::events {

// Shows or hides the open script overlay, or removes it at once without completing anything.
class TutorialDisplayEvent final : public framework::EventOf<TutorialDisplayEvent> {
  public:
    static inline const framework::EventType SHOW = framework::eventType<TutorialDisplayEvent>("show");
    static inline const framework::EventType HIDE = framework::eventType<TutorialDisplayEvent>("hide");
    static inline const framework::EventType SKIP = framework::eventType<TutorialDisplayEvent>("skip");

    using EventOf::EventOf;
};

}  // namespace common::tutorial::events
