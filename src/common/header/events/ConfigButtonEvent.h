#pragma once

#include "framework/Event.h"

namespace common::header::events {

// Lets the header's config button take touches again, or stops it.
class ConfigButtonEvent final : public framework::EventOf<ConfigButtonEvent> {
  public:
    static inline const framework::EventType ENABLE = framework::eventType<ConfigButtonEvent>("enable");
    static inline const framework::EventType DISABLE = framework::eventType<ConfigButtonEvent>("disable");

    using EventOf::EventOf;
};

}  // namespace common::header::events
