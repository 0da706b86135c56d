#pragma once

#include "core/BaseCommand.h"

namespace scenes::prologue::controllers {

// Wires the prologue on INIT and unwires it on FINALIZE.
class PrologueCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::prologue::controllers
