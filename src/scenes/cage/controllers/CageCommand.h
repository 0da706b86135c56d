#pragma once

#include "core/BaseCommand.h"

namespace scenes::cage::controllers {

// Sets the cage scene up on INIT (its own commands and views, then the loading of its atlases and
// monsters) and takes it down on FINALIZE.
class CageCommand final : public core::BaseCommand {
  public:
    void execute() override;

  private:
    void initialize();
    void finalize();
};

}  // namespace scenes::cage::controllers
