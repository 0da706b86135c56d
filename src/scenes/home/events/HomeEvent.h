#pragma once

#include "framework/Event.h"

namespace scenes::home::events {

// Events of the home field. INIT asks the home scene to load, FINALIZE says its view has been removed.
// REFRESH renews the field's enemies; it is answered only while the home scene is shown. RESET_ENEMY
// forgets the saved monsters, so the next visit fills a new field.
class HomeEvent final : public framework::EventOf<HomeEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<HomeEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<HomeEvent>("finalize");
    static inline const framework::EventType REFRESH = framework::eventType<HomeEvent>("refresh");
    static inline const framework::EventType RESET_ENEMY = framework::eventType<HomeEvent>("resetEnemy");

    using EventOf::EventOf;
};

}  // namespace scenes::home::events
