#pragma once

#include "core/BaseCommand.h"

namespace scenes::home::controllers {

// The home scene's wiring: INIT maps the scene's own commands and starts its loading, FINALIZE unmaps
// them; REFRESH and RESET_ENEMY go to the home model.
class HomeCommand final : public core::BaseCommand {
  public:
    void execute() override;

  private:
    void init();
    void finalize();
};

}  // namespace scenes::home::controllers
