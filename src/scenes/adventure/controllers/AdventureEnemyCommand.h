#pragma once

#include "core/BaseCommand.h"

namespace scenes::adventure::controllers {

// At every knock-away of the run: a new kind's first knock-away queues its banner.
class AdventureEnemyCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::adventure::controllers
