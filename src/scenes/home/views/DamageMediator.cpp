/*
 * Builds the damage number's timeline, counted in ticks, which ends by removing the view.
 */
#include "scenes/home/views/DamageMediator.h"

#include "common/util/DisplayTween.h"
#include "platform/time/TimelineBuilder.h"

namespace scenes::home::views {

using common::util::scaleTo;
using platform::Duration;
using platform::Ease;

platform::Timeline DamageMediator::animation() {
    const auto view = viewShared();
    // Read once at the start: a view at y 400 rises to 370.
    const double top = view->y() - 30;
    return platform::TimelineBuilder(platform::TimeBase::Ticks)
        .parallel([&](platform::TimelineBuilder& both) {
            // The pop ends after 0.32 s, but the parallel block lasts as long as the one-second
            // rise, so removal waits for that.
            both.serial([&](platform::TimelineBuilder& pop) {
                pop.tween(Duration::seconds(0.16), scaleTo(view, 2), Ease::SineOut)
                    .tween(Duration::seconds(0.16), scaleTo(view, 1.5), Ease::SineIn);
            });
            both.tween(Duration::seconds(1), {platform::to(common::util::yOf(view), top)}, Ease::SineOut);
        })
        .call(removeView())
        .build();
}

}  // namespace scenes::home::views
