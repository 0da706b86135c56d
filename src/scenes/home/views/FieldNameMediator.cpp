/*
 * Builds the banner's timeline on the tick clock: up 10 into its place, a hold, then 10 further up
 * before the view is removed.
 */
#include "scenes/home/views/FieldNameMediator.h"

#include "common/util/DisplayTween.h"
#include "platform/time/TimelineBuilder.h"

namespace scenes::home::views {

using platform::Duration;

platform::Timeline FieldNameMediator::animation() {
    constexpr double OFFSET = 10, FADE_SECONDS = 0.5;
    const auto view = viewShared();
    const double place = view->y();
    // The resting y is read before this shift, so a place of 0 gives a run from 10 to 0 to -10.
    view->setY(static_cast<float>(place + OFFSET));
    const auto y = common::util::yOf(view);
    const auto alpha = common::util::alphaOf(view);
    return platform::TimelineBuilder(platform::TimeBase::Ticks)
        .tween(Duration::seconds(FADE_SECONDS), {platform::to(y, place), platform::to(alpha, 1)})
        .wait(Duration::ticks(HOLD_TICKS))
        .tween(Duration::seconds(FADE_SECONDS), {platform::to(y, place - OFFSET), platform::to(alpha, 0)})
        .call(removeView())
        .build();
}

}  // namespace scenes::home::views
