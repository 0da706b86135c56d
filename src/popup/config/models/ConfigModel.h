#pragma once

#include "popup/PopupModel.h"
#include "popup/config/views/ConfigView.h"

namespace popup::config::models {

// The open config window and the container it lies on. The window keeps no settings of its own: the
// volumes belong to the sound model, the switch to the notification model.
class ConfigModel final : public PopupModel<views::ConfigView> {
  public:
    ConfigModel() : PopupModel("config", {"config"}) {}
};

}  // namespace popup::config::models
