#pragma once

#include "core/BaseCommand.h"

namespace controllers {

// The whole-game save: every store-owning model writes its store, once the saved state is loaded.
class GameDataCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace controllers
