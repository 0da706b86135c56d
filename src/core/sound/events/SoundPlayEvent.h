#pragma once

#include <string>

#include "framework/Event.h"

namespace core::sound::events {

// Plays the music (BGM) or an effect (SE) registered under `name`. The volume and time are carried for
// the senders' sake only; the model plays at its master volumes. One object may be sent again and again
// with a new name.
class SoundPlayEvent final : public framework::EventOf<SoundPlayEvent> {
  public:
    static inline const framework::EventType BGM = framework::eventType<SoundPlayEvent>("bgm");
    static inline const framework::EventType SE = framework::eventType<SoundPlayEvent>("se");

    SoundPlayEvent(framework::EventType type, std::string name, double volume = 0.8, double time = 0)
        : EventOf(type), _name(std::move(name)), _volume(volume), _time(time) {}

    const std::string& name() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    double volume() const { return _volume; }
    double time() const { return _time; }

  private:
    std::string _name;
    double _volume;
    double _time;
};

}  // namespace core::sound::events
