#pragma once

#include "framework/Event.h"

namespace scenes::evolution::events {

// The steps of a talk of the evolution scene: START opens a talk window on the model's current line,
// PROGRESS asks for the next line, UPDATE says the model has moved to it, COMPLETE is the skip button's.
class EvolutionTalkEvent final : public framework::EventOf<EvolutionTalkEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<EvolutionTalkEvent>("start");
    // Its type ends in "select": the player selects the next line.
    static inline const framework::EventType PROGRESS = framework::eventType<EvolutionTalkEvent>("select");
    static inline const framework::EventType UPDATE = framework::eventType<EvolutionTalkEvent>("update");
    static inline const framework::EventType COMPLETE = framework::eventType<EvolutionTalkEvent>("complete");

    using EventOf::EventOf;
};

}  // namespace scenes::evolution::events
