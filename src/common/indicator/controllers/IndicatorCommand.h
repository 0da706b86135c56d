#pragma once

#include "core/BaseCommand.h"

namespace common::indicator::controllers {

// Shows the busy indicator over everything on the context view, or hides it.
class IndicatorCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace common::indicator::controllers
