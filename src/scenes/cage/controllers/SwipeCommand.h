#pragma once

#include "core/BaseCommand.h"

namespace scenes::cage::controllers {

// Hands the point of a touch that began on the cage field to the field model.
class SwipeCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::cage::controllers
