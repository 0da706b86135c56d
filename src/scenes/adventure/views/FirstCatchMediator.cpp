/*
 * Starts the banner's sound and builds its slide as a timeline that moves on only when a game
 * update arrives. The timeline's last step takes the view off its parent; onRemove stops the
 * timeline, frees the view and dispatches CLOSE.
 */
#include "scenes/adventure/views/FirstCatchMediator.h"

#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/GameLoopEvent.h"
#include "platform/time/TimelineBuilder.h"
#include "scenes/adventure/events/FirstCatchEvent.h"

namespace scenes::adventure::views {

void FirstCatchMediator::onRegister() {
    using core::sound::events::SoundPlayEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, core::sound::SoundConst::SE_BOXREWARD));
    using namespace platform;
    DisplayObject* container = &view().container();
    const auto x = TweenProperty::of(container, &DisplayObject::x, &DisplayObject::setX);
    // The stretches add up to 30 + 60 + 20 = 110 ticks, with x going from the view's START_X of
    // 640 to 222 and back.
    _timeline = TimelineBuilder()
                    .tween(Duration::ticks(SLIDE_IN_TICKS), {to(x, SHOWN_X)}, Ease::CubicOut)
                    .wait(Duration::ticks(STAY_TICKS))
                    .tween(Duration::ticks(SLIDE_OUT_TICKS), {to(x, FirstCatchView::START_X)}, Ease::CubicIn)
                    .call([this] { view().removeFromParent(); })
                    .build();
    addContextListener(::events::GameLoopEvent::UPDATE, [this](const auto&) { _timeline.step(); });
}

void FirstCatchMediator::onRemove() {
    // The timeline goes first: its tweens hold a bare pointer to the container, which dispose()
    // lets go of.
    _timeline.kill();
    view().dispose();
    dispatch(events::FirstCatchEvent(events::FirstCatchEvent::CLOSE));
}

}  // namespace scenes::adventure::views
