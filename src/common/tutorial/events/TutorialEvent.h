#pragma once

#include <string>

#include "framework/Event.h"

namespace common::tutorial::events {

// Requests to the script runner: make a script ready, start it, advance to a line, mark an id complete.
class TutorialEvent final : public framework::EventOf<TutorialEvent> {
  public:
    static inline const framework::EventType READY = framework::eventType<TutorialEvent>("ready");
    static inline const framework::EventType START = framework::eventType<TutorialEvent>("start");
    static inline const framework::EventType NEXT = framework::eventType<TutorialEvent>("next");
    static inline const framework::EventType COMPLETE = framework::eventType<TutorialEvent>("complete");

    TutorialEvent(framework::EventType type, std::string id, bool isForce = false)
        : EventOf(type), _id(std::move(id)), _isForce(isForce) {}

    const std::string& id() const { return _id; }
    bool isForce() const { return _isForce; }

  private:
    std::string _id;
    bool _isForce;
};

}  // namespace common::tutorial::events
