#pragma once

#include "events/RegistrationEvent.h"

namespace popup::book::events {

// Records `num` registrations of a monster in the book; `isReflect` is passed on to the achievement
// count of a first registration.
class BookRegisterEvent final : public ::events::RegistrationEvent<BookRegisterEvent> {
  public:
    static inline const framework::EventType ENEMY = framework::eventType<BookRegisterEvent>("enemy");

    explicit BookRegisterEvent(framework::EventType type, std::string id = "", std::int64_t num = 0,
                               bool isReflect = true)
        : RegistrationEvent(type, std::move(id), num, isReflect) {}

    using RegistrationEvent::setId;
};

}  // namespace popup::book::events
