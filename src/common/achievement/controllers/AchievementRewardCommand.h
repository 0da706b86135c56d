#pragma once

#include "core/BaseCommand.h"

namespace common::achievement::controllers {

// Claims the reward of an unlocked achievement.
class AchievementRewardCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace common::achievement::controllers
