/*
 * Drives the plate through one timeline that is stepped on each game update and takes the plate
 * off the screen at its end; leaving kills the timeline before the view is disposed.
 */
#include "scenes/adventure/views/AreaNameMediator.h"

#include "events/GameLoopEvent.h"
#include "platform/time/TimelineBuilder.h"

namespace scenes::adventure::views {

namespace {
constexpr float RISE = 10;
}

void AreaNameMediator::onRegister() {
    using namespace platform;
    auto* plate = &view();
    const auto y =
        TweenProperty::of(static_cast<DisplayObject*>(plate), &DisplayObject::y, &DisplayObject::setY);
    const auto alpha = TweenProperty::of(static_cast<DisplayObject*>(plate), &DisplayObject::alpha,
                                         &DisplayObject::setAlpha);
    // From a y of 0 the plate is put at 10, rises to 0 and leaves at -10. The fade-in needs an
    // opacity of 0 at the start, which is not set here.
    _timeline = TimelineBuilder()
                    .call([plate] { plate->setY(plate->y() + RISE); })
                    .tween(Duration::seconds(0.5), {by(y, -RISE), to(alpha, 1)})
                    .wait(Duration::seconds(2))
                    .tween(Duration::seconds(0.5), {by(y, -RISE), to(alpha, 0)})
                    .call([this] { view().removeFromParent(); })
                    .build();
    addContextListener(::events::GameLoopEvent::UPDATE, [this](const auto&) { _timeline.step(); });
}

void AreaNameMediator::onRemove() {
    _timeline.kill();
    view().dispose();
}

}  // namespace scenes::adventure::views
