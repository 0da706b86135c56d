#pragma once

#include "core/BaseCommand.h"

namespace scenes::evolution::controllers {

// Moves the talk on to its next line.
class EvolutionTalkCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::evolution::controllers
