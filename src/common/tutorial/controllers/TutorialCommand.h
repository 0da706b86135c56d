#pragma once

#include "core/BaseCommand.h"

namespace common::tutorial::controllers {

// Hands a script request to the runner.
class TutorialCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace common::tutorial::controllers
