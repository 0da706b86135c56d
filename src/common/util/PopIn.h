#pragma once

#include <memory>

#include "platform/time/Timeline.h"

namespace platform {
class DisplayObject;
}

namespace common::util {

// The pop-in of a window: it starts invisible at 1.2 times its size and grows to its size while it
// fades in, over 0.1 s, about its origin. Returns the timeline for the display clock.
platform::Timeline popIn(const std::shared_ptr<platform::DisplayObject>& window);

}  // namespace common::util
