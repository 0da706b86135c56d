#pragma once

#include "common/indicator/views/IndicatorView.h"
#include "core/BaseMediator.h"
#include "platform/time/Timer.h"

namespace common::indicator::views {

// Spins the indicator on a wall-clock timer while it is shown.
class IndicatorMediator final : public core::BaseMediator<IndicatorView> {
  public:
    static constexpr int STEP_MS = 50;

    void onRegister() override;
    void onRemove() override;

  private:
    platform::Timer _spin;
};

}  // namespace common::indicator::views
