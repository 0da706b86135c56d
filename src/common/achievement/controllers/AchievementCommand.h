#pragma once

#include "core/BaseCommand.h"

namespace common::achievement::controllers {

// Runs one unlock check of every category.
class AchievementCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace common::achievement::controllers
