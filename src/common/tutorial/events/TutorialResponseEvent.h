#pragma once

#include <string>

#include "framework/Event.h"

namespace common::tutorial::events {

// The runner's answers: a script begins at a line, the open overlay shows a line, a script has closed.
class TutorialResponseEvent final : public framework::EventOf<TutorialResponseEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<TutorialResponseEvent>("start");
    static inline const framework::EventType NEXT = framework::eventType<TutorialResponseEvent>("next");
    static inline const framework::EventType COMPLETE =
        framework::eventType<TutorialResponseEvent>("complete");

    TutorialResponseEvent(framework::EventType type, std::string id) : EventOf(type), _id(std::move(id)) {}

    const std::string& id() const { return _id; }

  private:
    std::string _id;
};

}  // namespace common::tutorial::events
