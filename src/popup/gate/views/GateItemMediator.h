#pragma once

#include "core/BaseMediator.h"
#include "platform/geom/Point.h"
#include "popup/gate/views/GateItemView.h"

namespace popup::gate::views {

// Locks a row the player cannot choose (too little gold, too low a level, no monster to meet) when it
// enters the list; a tap on an open row starts the expedition to its area and closes the gate. A
// touch that strays 20 px or more from where it began is a scroll, not a tap, even if it comes back.
class GateItemMediator final : public core::BaseMediator<GateItemView> {
  public:
    static constexpr float TAP_DISTANCE = 20;

    void onRegister() override;
    void onRemove() override;

  private:
    void applyLocks();
    void onTouch(platform::TouchEvent& touch);
    void select();
    float getDistanceFromBegan(platform::Point point) const;

    bool _isClickable = false;
    platform::Point _touchBegan;
};

}  // namespace popup::gate::views
