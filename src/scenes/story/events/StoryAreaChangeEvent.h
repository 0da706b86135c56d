#pragma once

#include "framework/Event.h"
#include "models/data/TutorialData.h"

namespace scenes::story::events {

// A script's area line, handed to the story scene to change its backdrop.
class StoryAreaChangeEvent final : public framework::EventOf<StoryAreaChangeEvent> {
  public:
    static inline const framework::EventType START = framework::eventType<StoryAreaChangeEvent>("start");

    StoryAreaChangeEvent(framework::EventType type, ::models::data::TutorialData data)
        : EventOf(type), _data(std::move(data)) {}

    const ::models::data::TutorialData& data() const { return _data; }

  private:
    ::models::data::TutorialData _data;
};

}  // namespace scenes::story::events
