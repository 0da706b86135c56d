#pragma once

#include "core/BaseCommand.h"

namespace popup::config::controllers {

// OPEN wires the config window's close event and its five views, then opens the window over everything
// on the context view. CLOSE takes it away, writes the volumes and the notification switch at once (so
// a change survives the game being killed before its next save) and unwires all but OPEN.
class ConfigCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace popup::config::controllers
