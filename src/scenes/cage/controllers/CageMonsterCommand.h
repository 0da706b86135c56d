#pragma once

#include "core/BaseCommand.h"

namespace scenes::cage::controllers {

// CageMonsterEvent REGISTER: puts monsters into the cage.
class CageMonsterCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::cage::controllers
