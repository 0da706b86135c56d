#pragma once

#include "core/BaseCommand.h"

namespace scenes::story::controllers {

// The closing script has finished, or the episode was skipped: the episode ends.
class StoryClosingCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::story::controllers
