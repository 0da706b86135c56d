#pragma once

#include "core/BaseCommand.h"

namespace popup::gate::controllers {

// OPEN wires the gate's close event and its two views, then opens the gate over everything on the
// context view. CLOSE takes it away and unwires all but OPEN.
class GateCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace popup::gate::controllers
