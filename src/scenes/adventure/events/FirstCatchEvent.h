#pragma once

#include "framework/Event.h"

namespace models::data {
struct MonsterData;
}

namespace scenes::adventure::events {

// The expedition's queue of first-catch banners: OPEN shows the banner of `data`; CLOSE (its banner has
// gone), CHECK (show the head again) and SUSPEND (forget the waiting ones) move the queue; COMPLETE says
// it has run empty.
class FirstCatchEvent final : public framework::EventOf<FirstCatchEvent> {
  public:
    static inline const framework::EventType CHECK = framework::eventType<FirstCatchEvent>("check");
    static inline const framework::EventType OPEN = framework::eventType<FirstCatchEvent>("open");
    static inline const framework::EventType CLOSE = framework::eventType<FirstCatchEvent>("close");
    static inline const framework::EventType COMPLETE = framework::eventType<FirstCatchEvent>("complete");
    static inline const framework::EventType SUSPEND = framework::eventType<FirstCatchEvent>("suspend");

    explicit FirstCatchEvent(framework::EventType type, const ::models::data::MonsterData* data = nullptr)
        : EventOf(type), _data(data) {}

    // The new kind to announce (OPEN only).
    const ::models::data::MonsterData* data() const { return _data; }

  private:
    const ::models::data::MonsterData* _data;
};

}  // namespace scenes::adventure::events
