#pragma once

#include "core/BaseCommand.h"

namespace scenes::evolution::controllers {

// Wires the evolution scene and starts its loading on INIT; unwires it on FINALIZE.
class EvolutionCommand final : public core::BaseCommand {
  public:
    void execute() override;

  private:
    void init();
    void finalize();
};

}  // namespace scenes::evolution::controllers
