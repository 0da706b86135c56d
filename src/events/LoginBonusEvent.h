#pragma once

#include "framework/Event.h"

namespace events {

// CHECK asks whether a login bonus is due; CLOSE answers that the check is over.
class LoginBonusEvent final : public framework::EventOf<LoginBonusEvent> {
  public:
    static inline const framework::EventType CHECK = framework::eventType<LoginBonusEvent>("check");
    static inline const framework::EventType CLOSE = framework::eventType<LoginBonusEvent>("close");

    using EventOf::EventOf;
};

}  // namespace events
