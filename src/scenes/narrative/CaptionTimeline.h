#pragma once

#include <functional>
#include <memory>

#include "platform/time/Timeline.h"

namespace platform {
class DisplayObject;
}

namespace scenes::narrative {

// One caption's cycle on the display clock: the text fades in over 1 s, stays 3 s and fades out over
// 1 s; then `onEnd` runs.
class CaptionTimeline {
  public:
    static constexpr double FADE_SECONDS = 1;
    static constexpr double HOLD_SECONDS = 3;

    CaptionTimeline() = delete;

    static platform::Timeline make(const std::shared_ptr<platform::DisplayObject>& text,
                                   std::function<void()> onEnd);
};

}  // namespace scenes::narrative
