#pragma once

#include "framework/Event.h"
#include "popup/book/models/BookMenu.h"

namespace popup::book::events {

// CHANGE: a tab button of the book was tapped; UPDATE: the book window shows the page of `menu`.
class BookMenuEvent final : public framework::EventOf<BookMenuEvent> {
  public:
    static inline const framework::EventType CHANGE = framework::eventType<BookMenuEvent>("change");
    static inline const framework::EventType UPDATE = framework::eventType<BookMenuEvent>("update");

    BookMenuEvent(framework::EventType type, const models::BookMenu& menu) : EventOf(type), _menu(&menu) {}

    const models::BookMenu& menu() const { return *_menu; }

  private:
    const models::BookMenu* _menu;
};

}  // namespace popup::book::events
