#pragma once

#include "core/BaseCommand.h"

namespace controllers {

// LoginBonusEvent CHECK: asks the player state whether a login bonus is due.
class LoginBonusCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace controllers
