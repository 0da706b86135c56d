#pragma once

#include "core/BaseMediator.h"
#include "platform/time/Timeline.h"
#include "scenes/adventure/views/FirstCatchView.h"

namespace scenes::adventure::views {

// Plays a first-catch banner on game ticks: in from the right, a while in view, out again, then gone;
// its going lets the next banner of the queue come.
class FirstCatchMediator final : public core::BaseMediator<FirstCatchView> {
  public:
    static constexpr int SLIDE_IN_TICKS = 30;
    static constexpr int STAY_TICKS = 60;
    static constexpr int SLIDE_OUT_TICKS = 20;
    static constexpr float SHOWN_X = 222;

    void onRegister() override;
    void onRemove() override;

  private:
    platform::Timeline _timeline;
};

}  // namespace scenes::adventure::views
