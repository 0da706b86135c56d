/*
 * Puts a window into its starting state at once and returns a timeline that brings scale and alpha
 * to 1 together. The window therefore stays invisible until that timeline is run.
 */
#include "common/util/PopIn.h"

#include "platform/display/DisplayObject.h"
#include "platform/time/TimelineBuilder.h"

namespace common::util {

namespace {
constexpr double POP_IN_SECONDS = 0.1;
constexpr float START_SCALE = 1.2f;
}  // namespace

platform::Timeline popIn(const std::shared_ptr<platform::DisplayObject>& window) {
    using platform::DisplayObject;
    using platform::TweenProperty;
    // Set here and not left to the timeline, so that no frame can show the window at full size
    // before the tween begins. The tween ends at scale 1 whatever scale the window had before.
    window->setAlpha(0);
    window->setScale(START_SCALE);
    return platform::TimelineBuilder(platform::TimeBase::Seconds)
        .tween(platform::Duration::seconds(POP_IN_SECONDS),
               {platform::to(TweenProperty::of(window, &DisplayObject::scaleX, &DisplayObject::setScaleX), 1),
                platform::to(TweenProperty::of(window, &DisplayObject::scaleY, &DisplayObject::setScaleY), 1),
                platform::to(TweenProperty::of(window, &DisplayObject::alpha, &DisplayObject::setAlpha), 1)},
               platform::Ease::Linear)
        .build();
}

}  // namespace common::util
