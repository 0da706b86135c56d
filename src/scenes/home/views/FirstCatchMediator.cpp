/*
 * Plays the catch sound, slides the banner in and out on the tick clock, and reports its end. The
 * CLOSE event goes out after the base class has finished its removal, so listeners react once this
 * banner's mediator is done.
 */
#include "scenes/home/views/FirstCatchMediator.h"

#include "common/util/DisplayTween.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "platform/time/TimelineBuilder.h"
#include "scenes/cage/events/FirstCaptureEvent.h"

namespace scenes::home::views {

using platform::Duration;
using platform::Ease;

void FirstCatchMediator::onRegister() {
    dispatch(core::sound::events::SoundPlayEvent(core::sound::events::SoundPlayEvent::SE, "se01_get"));
    OverlayMediator::onRegister();
}

void FirstCatchMediator::onRemove() {
    OverlayMediator::onRemove();
    dispatch(scenes::cage::events::FirstCaptureEvent(scenes::cage::events::FirstCaptureEvent::CLOSE));
}

platform::Timeline FirstCatchMediator::animation() {
    // Only the container inside the view moves: from 640 to 222 in 0.5 s, a 1 s stay, then back to
    // 640 in 0.3 s, 1.8 s in all.
    const auto x = common::util::xOf(view().container());
    return platform::TimelineBuilder(platform::TimeBase::Ticks)
        .tween(Duration::seconds(0.5), {platform::to(x, FirstCatchView::SHOWN_X)}, Ease::CubicOut)
        .wait(Duration::seconds(1))
        .tween(Duration::seconds(0.3), {platform::to(x, FirstCatchView::OFF_SCREEN_X)}, Ease::CubicIn)
        .call(removeView())
        .build();
}

}  // namespace scenes::home::views
