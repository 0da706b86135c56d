#pragma once

#include "core/BaseCommand.h"

namespace scenes::evolution::controllers {

// Chooses the story row the evolution scene plays next.
class EvolutionStoryCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::evolution::controllers
