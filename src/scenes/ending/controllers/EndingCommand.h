#pragma once

#include "core/BaseCommand.h"

namespace scenes::ending::controllers {

// Wires the ending on INIT and unwires it on FINALIZE.
class EndingCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::ending::controllers
