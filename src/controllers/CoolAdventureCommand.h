#pragma once

#include "core/BaseCommand.h"

namespace controllers {

// CoolAdventureEvent ADD: starts the gate's cool-down.
class CoolAdventureCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace controllers
