#pragma once

#include "core/BaseCommand.h"

namespace scenes::home::controllers {

// The home scene's requests to its model.
class HomeCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::home::controllers
