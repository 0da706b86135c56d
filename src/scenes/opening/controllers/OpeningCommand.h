#pragma once

#include "core/BaseCommand.h"

namespace scenes::opening::controllers {

// Wires the opening on INIT and unwires it on FINALIZE.
class OpeningCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::opening::controllers
