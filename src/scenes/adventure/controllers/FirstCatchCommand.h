#pragma once

#include "core/BaseCommand.h"

namespace scenes::adventure::controllers {

// Moves the queue of first-catch banners on.
class FirstCatchCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::adventure::controllers
