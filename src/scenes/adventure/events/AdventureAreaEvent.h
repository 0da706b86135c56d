#pragma once

#include <string>
#include <utility>

#include "framework/Event.h"

namespace scenes::adventure::events {

// The area of the next expedition, chosen in the gate popup before the scene change to "adventure".
class AdventureAreaEvent final : public framework::EventOf<AdventureAreaEvent> {
  public:
    static inline const framework::EventType SELECT = framework::eventType<AdventureAreaEvent>("select");

    AdventureAreaEvent(framework::EventType type, std::string id) : EventOf(type), _id(std::move(id)) {}

    // The area's code.
    const std::string& id() const { return _id; }

  private:
    std::string _id;
};

}  // namespace scenes::adventure::events
