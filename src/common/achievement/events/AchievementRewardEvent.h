#pragma once

#include <string>

#include "framework/Event.h"

namespace common::achievement::events {

// RELEASE claims the reward of an achievement; NOTIFY and UPDATE follow a claim so that the book shows
// the reward pop-up and redraws its list.
class AchievementRewardEvent final : public framework::EventOf<AchievementRewardEvent> {
  public:
    static inline const framework::EventType RELEASE =
        framework::eventType<AchievementRewardEvent>("release");
    static inline const framework::EventType NOTIFY = framework::eventType<AchievementRewardEvent>("notify");
    static inline const framework::EventType UPDATE = framework::eventType<AchievementRewardEvent>("update");

    AchievementRewardEvent(framework::EventType type, std::string id) : EventOf(type), _id(std::move(id)) {}

    const std::string& id() const { return _id; }

  private:
    std::string _id;
};

}  // namespace common::achievement::events
