#pragma once

#include "core/BaseCommand.h"

namespace scenes::title::controllers {

// The title tap's request: the loader starts.
class GameDataRequestCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::title::controllers
