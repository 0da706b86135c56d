#pragma once

#include "core/BaseCommand.h"

namespace controllers {

// GoldEvent ADD and CONSUME: gold earned or spent.
class GoldCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace controllers
