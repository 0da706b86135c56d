#pragma once

#include "framework/Event.h"

namespace scenes::prologue::events {

// The prologue begins (INIT) or has been left (FINALIZE).
class PrologueEvent final : public framework::EventOf<PrologueEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<PrologueEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<PrologueEvent>("finalize");

    using EventOf::EventOf;
};

}  // namespace scenes::prologue::events
