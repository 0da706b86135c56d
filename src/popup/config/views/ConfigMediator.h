#pragma once

#include "core/BaseMediator.h"
#include "popup/config/views/ConfigView.h"

namespace popup::config::views {

// A touch that ends on the close button plays the cancelling sound and closes the window.
class ConfigMediator final : public core::BaseMediator<ConfigView> {
  public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace popup::config::views
