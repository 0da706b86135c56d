#pragma once

#include "core/BaseCommand.h"

namespace common::achievement::controllers {

// Adds a counted deed to its category.
class AchievementCountCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace common::achievement::controllers
