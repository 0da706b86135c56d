#pragma once

#include <string>

#include "framework/Event.h"

namespace core::scene::events {

// START asks for another scene, darkening the cover over `time` seconds; COMPLETE tells that the named
// scene has loaded what it needs and can be shown (its `time` means nothing).
class SceneChangeEvent final : public framework::EventOf<SceneChangeEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<SceneChangeEvent>("start");
    static inline const framework::EventType COMPLETE = framework::eventType<SceneChangeEvent>("complete");

    static constexpr double DEFAULT_TIME = 0.2;

    SceneChangeEvent(framework::EventType type, std::string name, double time = DEFAULT_TIME)
        : EventOf(type), _name(std::move(name)), _time(time) {}

    const std::string& name() const { return _name; }
    double time() const { return _time; }

  private:
    std::string _name;
    double _time;
};

}  // namespace core::scene::events
