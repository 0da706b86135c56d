#pragma once

#include "core/BaseCommand.h"

namespace scenes::adventure::controllers {

// Takes the gate's choice of the next expedition's area.
class AdventureAreaCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::adventure::controllers
