#pragma once

#include "platform/display/TouchEvent.h"
#include "platform/geom/Point.h"

namespace common::ui {

// Tells a tap on a row of a scrolling list from a drag of the list: a touch that has once strayed
// 20 px or more from where it began is a drag, even if it comes back; one that never did is a tap when
// it ends, wherever the finger is lifted.
class TapGuard {
  public:
    static constexpr float TAP_DISTANCE = 20;

    // Follows one touch event, `point` being where the touch is now; true when it ends a tap.
    bool onTouch(platform::TouchPhase phase, platform::Point point);

  private:
    bool _isClickable = false;
    platform::Point _touchBegan;
};

}  // namespace common::ui
