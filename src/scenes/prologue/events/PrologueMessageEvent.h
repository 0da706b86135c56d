#pragma once

#include "framework/Event.h"

namespace scenes::prologue::events {

// The prologue's captions: NEXT asks for the next row, UPDATE tells that it is current, COMPLETE that
// the last caption has faded out. START is kept with the others and is sent by nothing.
class PrologueMessageEvent final : public framework::EventOf<PrologueMessageEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<PrologueMessageEvent>("start");
    static inline const framework::EventType NEXT = framework::eventType<PrologueMessageEvent>("next");
    static inline const framework::EventType UPDATE = framework::eventType<PrologueMessageEvent>("update");
    static inline const framework::EventType COMPLETE =
        framework::eventType<PrologueMessageEvent>("complete");

    using EventOf::EventOf;
};

}  // namespace scenes::prologue::events
