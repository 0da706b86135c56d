#pragma once

#include "framework/Event.h"

namespace scenes::epilogue::events {

// The epilogue begins (INIT) or has been left (FINALIZE).
class EpilogueEvent final : public framework::EventOf<EpilogueEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<EpilogueEvent>("init");
    static inline const framework::EventType FINALIZE = framework::eventType<EpilogueEvent>("finalize");

    using EventOf::EventOf;
};

}  // namespace scenes::epilogue::events
