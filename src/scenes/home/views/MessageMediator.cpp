/*
 * Times a heroine message: ten seconds, counted as 600 game ticks, and then the view removes
 * itself.
 */
#include "scenes/home/views/MessageMediator.h"

#include "platform/time/TimelineBuilder.h"

namespace scenes::home::views {

platform::Timeline MessageMediator::animation() {
    return platform::TimelineBuilder(platform::TimeBase::Ticks)
        .wait(platform::Duration::seconds(10))
        .call(removeView())
        .build();
}

}  // namespace scenes::home::views
