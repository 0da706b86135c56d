#pragma once

#include "framework/Event.h"

namespace popup::book::events {

// Opens and closes the monster book.
class BookEvent final : public framework::EventOf<BookEvent> {
  public:
    static inline const framework::EventType OPEN = framework::eventType<BookEvent>("open");
    static inline const framework::EventType CLOSE = framework::eventType<BookEvent>("close");

    using EventOf::EventOf;
};

}  // namespace popup::book::events
