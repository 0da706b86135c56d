/*
 * Builds the tween chain for one caption; it starts nothing itself, as the caller adds the result
 * to a juggler.
 */
#include "scenes/narrative/CaptionTimeline.h"

#include "platform/display/DisplayObject.h"
#include "platform/time/TimelineBuilder.h"

namespace scenes::narrative {

using platform::Duration;

platform::Timeline CaptionTimeline::make(const std::shared_ptr<platform::DisplayObject>& text,
                                         std::function<void()> onEnd) {
    const auto alpha = platform::TweenProperty::of(text, &platform::DisplayObject::alpha,
                                                   &platform::DisplayObject::setAlpha);
    // onEnd comes 1 + 3 + 1 = 5 s after the start, with the text back at alpha 0, so the caption
    // can be changed unseen.
    return platform::TimelineBuilder(platform::TimeBase::Seconds)
        .tween(Duration::seconds(FADE_SECONDS), {platform::to(alpha, 1)})
        .wait(Duration::seconds(HOLD_SECONDS))
        .tween(Duration::seconds(FADE_SECONDS), {platform::to(alpha, 0)})
        .call(std::move(onEnd))
        .build();
}

}  // namespace scenes::narrative
