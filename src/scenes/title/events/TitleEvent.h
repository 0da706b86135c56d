#pragma once

#include "framework/Event.h"

namespace scenes::title::events {

// The title scene begins (INIT) or has been left (FINALIZE).
class TitleEvent final : public framework::EventOf<TitleEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<TitleEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<TitleEvent>("finalize");

    using EventOf::EventOf;
};

}  // namespace scenes::title::events
