/*
 * Reduces a touch to one flag: Began arms it and stores the start point, Moved clears it once the
 * distance reaches TAP_DISTANCE, and Ended returns and clears it, so an Ended without a Began is
 * no tap.
 */
#include "common/ui/TapGuard.h"

#include <cmath>

namespace common::ui {

bool TapGuard::onTouch(platform::TouchPhase phase, platform::Point point) {
    switch (phase) {
        case platform::TouchPhase::Began:
            _isClickable = true;
            _touchBegan = point;
            return false;
        case platform::TouchPhase::Moved:
            if (_isClickable &&
                std::hypot(point.x - _touchBegan.x, point.y - _touchBegan.y) >= TAP_DISTANCE) {
                _isClickable = false;
            }
            return false;
        case platform::TouchPhase::Ended: {
            const bool tapped = _isClickable;
            _isClickable = false;
            return tapped;
        }
    }
    return false;
}

}  // namespace common::ui
