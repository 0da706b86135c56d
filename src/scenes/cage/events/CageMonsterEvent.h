#pragma once

#include "events/RegistrationEvent.h"

namespace scenes::cage::events {

// Puts `num` monsters of one kind into the cage; with `isReflect` a kind new to the cage queues its
// first-capture banner.
class CageMonsterEvent final : public ::events::RegistrationEvent<CageMonsterEvent> {
  public:
    static inline const framework::EventType REGISTER = framework::eventType<CageMonsterEvent>("register");

    explicit CageMonsterEvent(framework::EventType type, std::string id = "", std::int64_t num = 0,
                              bool isReflect = true)
        : RegistrationEvent(type, std::move(id), num, isReflect) {}
};

}  // namespace scenes::cage::events
