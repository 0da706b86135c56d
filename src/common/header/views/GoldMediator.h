#pragma once

#include "common/header/views/GoldView.h"
#include "core/BaseMediator.h"

namespace common::header::views {

// Brings the gold display up to date whenever the header is shown and on every gold refresh.
class GoldMediator final : public core::BaseMediator<GoldView> {
  public:
    void onRegister() override;

  private:
    void update();
};

}  // namespace common::header::views
