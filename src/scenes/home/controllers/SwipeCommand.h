#pragma once

#include "core/BaseCommand.h"

namespace scenes::home::controllers {

// Hands the swipes on the home field to the home model.
class SwipeCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::home::controllers
