/*
 * Carries an amount of fever items under one of two event types, whose texts end in "add" and
 * "consume"; the amount is zero when omitted.
 */
#pragma once

#include "events/ValueEvent.h"

namespace events {

// Fever items ("英雄幻晶") received or used.
class FeverItemEvent final : public ValueEvent<FeverItemEvent> {
  public:
    static inline const framework::EventType ADD = framework::eventType<FeverItemEvent>("add");
    static inline const framework::EventType CONSUME = framework::eventType<FeverItemEvent>("consume");

    explicit FeverItemEvent(framework::EventType type, std::int64_t value = 0) : ValueEvent(type, value) {}
};

}  // namespace events
