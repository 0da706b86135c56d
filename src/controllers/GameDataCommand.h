#pragma once

#include "core/BaseCommand.h"

namespace controllers {

// The whole-game save, one commit: every store-owning model writes its store once the saved state is
// loaded, together with whatever other store was flushed since the last commit.
class GameDataCommand final : public core::BaseCommand {
  public:
    void execute() override;

  private:
    void saveModels();
};

}  // namespace controllers
