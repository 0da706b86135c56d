#pragma once

#include "core/BaseCommand.h"

namespace controllers {

// FeverItemEvent ADD and CONSUME: fever items received or used.
class FeverItemCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace controllers
