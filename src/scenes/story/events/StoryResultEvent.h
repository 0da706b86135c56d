#pragma once

#include "framework/Event.h"

namespace scenes::story::events {

// A first clear has been granted: the result screen is to be shown.
class StoryResultEvent final : public framework::EventOf<StoryResultEvent> {
  public:
    static inline const framework::EventType SHOW = framework::eventType<StoryResultEvent>("show");

    using EventOf::EventOf;
};

}  // namespace scenes::story::events
