#pragma once

#include "framework/Event.h"

namespace models::data {
struct MonsterData;
}

namespace scenes::cage::events {

// The queue of first-capture banners: OPEN announces `data`; CLOSE (the banner has gone), CHECK (show
// the head again) and SUSPEND (forget every waiting banner) drive the queue.
class FirstCaptureEvent final : public framework::EventOf<FirstCaptureEvent> {
  public:
    static inline const framework::EventType CHECK = framework::eventType<FirstCaptureEvent>("check");
    static inline const framework::EventType OPEN = framework::eventType<FirstCaptureEvent>("open");
    static inline const framework::EventType CLOSE = framework::eventType<FirstCaptureEvent>("close");
    static inline const framework::EventType SUSPEND = framework::eventType<FirstCaptureEvent>("suspend");

    explicit FirstCaptureEvent(framework::EventType type, const ::models::data::MonsterData* data = nullptr)
        : EventOf(type), _data(data) {}

    // The monster to announce (OPEN only).
    const ::models::data::MonsterData* data() const { return _data; }

  private:
    const ::models::data::MonsterData* _data;
};

}  // namespace scenes::cage::events
