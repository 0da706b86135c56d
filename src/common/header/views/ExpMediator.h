#pragma once

#include "common/header/views/ExpView.h"
#include "core/BaseMediator.h"

namespace common::header::views {

// Brings the level and EXP display up to date whenever the header is shown and on every EXP refresh.
class ExpMediator final : public core::BaseMediator<ExpView> {
  public:
    void onRegister() override;

  private:
    void update();
};

}  // namespace common::header::views
