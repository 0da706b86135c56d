#pragma once

#include "core/BaseCommand.h"

namespace scenes::interlude::controllers {

// Wires the interlude on INIT and unwires it on FINALIZE.
class InterludeCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::interlude::controllers
