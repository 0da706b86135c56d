#pragma once

#include "core/BaseCommand.h"

namespace controllers {

// ExpEvent ADD: adds experience to the player's bar.
class ExpCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace controllers
