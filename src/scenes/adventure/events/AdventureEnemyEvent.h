#pragma once

#include <string>
#include <utility>

#include "framework/Event.h"

namespace scenes::adventure::events {

// DEFEATED: an enemy of the run was knocked away; `id` is its monster's code.
class AdventureEnemyEvent final : public framework::EventOf<AdventureEnemyEvent> {
  public:
    static inline const framework::EventType DEFEATED = framework::eventType<AdventureEnemyEvent>("defeated");

    AdventureEnemyEvent(framework::EventType type, std::string id) : EventOf(type), _id(std::move(id)) {}

    const std::string& id() const { return _id; }

  private:
    std::string _id;
};

}  // namespace scenes::adventure::events
