#pragma once

#include <string>

#include "framework/Event.h"

namespace core::sound::events {

// Stops the music registered under `name`; the empty name means the current music.
class SoundStopEvent final : public framework::EventOf<SoundStopEvent> {
  public:
    static inline const framework::EventType BGM = framework::eventType<SoundStopEvent>("bgm");

    explicit SoundStopEvent(framework::EventType type, std::string name = "")
        : EventOf(type), _name(std::move(name)) {}

    const std::string& name() const { return _name; }

  private:
    std::string _name;
};

}  // namespace core::sound::events
