#pragma once

#include <string>

#include "framework/Event.h"

namespace core::sound::events {

// Registers the embedded sound asset `path` ("sounds.se03") under the key `name` ("se03_action").
class SoundRegisterEvent final : public framework::EventOf<SoundRegisterEvent> {
  public:
    static inline const framework::EventType LINKAGE = framework::eventType<SoundRegisterEvent>("linkage");

    SoundRegisterEvent(framework::EventType type, std::string name, std::string path)
        : EventOf(type), _name(std::move(name)), _path(std::move(path)) {}

    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }

  private:
    std::string _name;
    std::string _path;
};

}  // namespace core::sound::events
