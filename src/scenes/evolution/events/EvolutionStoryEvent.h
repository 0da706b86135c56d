#pragma once

#include <string>
#include <utility>

#include "framework/Event.h"

namespace scenes::evolution::events {

// SELECT picks the story row whose area, cage and talks the evolution scene plays next.
class EvolutionStoryEvent final : public framework::EventOf<EvolutionStoryEvent> {
  public:
    static inline const framework::EventType SELECT = framework::eventType<EvolutionStoryEvent>("select");

    EvolutionStoryEvent(framework::EventType type, std::string id) : EventOf(type), _id(std::move(id)) {}

    // The story's code.
    const std::string& id() const { return _id; }

  private:
    std::string _id;
};

}  // namespace scenes::evolution::events
