#pragma once

#include "framework/Event.h"
#include "popup/book/events/BookMenuEvent.h"

namespace models::data {
struct MonsterData;
}

namespace popup::book::events {

// A monster's page of the book: READY asks for it (a tap on a seen monster), OPEN shows it once its
// pictures are loaded, CLOSE takes it away. The types share the prefix of the book's menu events.
class BookMonsterEvent final : public framework::EventOf<BookMonsterEvent> {
  public:
    static inline const framework::EventType READY = framework::eventType<BookMenuEvent>("ready");
    static inline const framework::EventType OPEN = framework::eventType<BookMenuEvent>("open");
    static inline const framework::EventType CLOSE = framework::eventType<BookMenuEvent>("close");

    BookMonsterEvent(framework::EventType type, const ::models::data::MonsterData& data)
        : EventOf(type), _data(&data) {}

    const ::models::data::MonsterData& data() const { return *_data; }

  private:
    const ::models::data::MonsterData* _data;
};

}  // namespace popup::book::events
