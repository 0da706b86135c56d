#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// Events of the home field. REFRESH renews the field's enemies; it is answered only while the home
// scene is shown.
class HomeEvent final : public framework::EventOf<HomeEvent> {
  public:
    static inline const framework::EventType REFRESH = framework::eventType<HomeEvent>("refresh");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
