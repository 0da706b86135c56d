#pragma once

#include <string>
#include <utility>

#include "framework/Event.h"

namespace scenes::story::events {

// SELECT picks the story the story scene plays next (the boss's rolling attack, a replay from the book);
// UNLOCK marks a story as cleared (the opening and ending scenes unlock their own pseudo-stories).
class StorySelectEvent final : public framework::EventOf<StorySelectEvent> {
  public:
    static inline const framework::EventType SELECT = framework::eventType<StorySelectEvent>("select");
    static inline const framework::EventType UNLOCK = framework::eventType<StorySelectEvent>("unlock");

    StorySelectEvent(framework::EventType type, std::string id) : EventOf(type), _id(std::move(id)) {}

    // The story's code.
    const std::string& id() const { return _id; }

  private:
    std::string _id;
};

}  // namespace scenes::story::events
