#pragma once

#include "core/BaseCommand.h"

namespace scenes::home::controllers {

// The level boss: its fall, the blow-away at its landing, the rolling attack once it is ready.
class BossCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::home::controllers
