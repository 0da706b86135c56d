/*
 * Plays the reward pop-up as one timeline and then takes the view off the screen. The view's
 * constructor sets the starting look, transparent and enlarged, and the timeline states only the
 * values to reach. It runs 0.25 s in, 1 s of hold and 0.25 s out, 1.5 s in all.
 */
#include "common/achievement/views/AchievementRewardMediator.h"

#include "platform/display/SliceImage.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"

namespace common::achievement::views {

using platform::DisplayObject;
using platform::Duration;
using platform::TweenProperty;

namespace {
constexpr double FADE_SECONDS = 0.25, HOLD_SECONDS = 1;
// The pop scale matches the one the view starts with, so the window leaves at the size it came in.
constexpr double BACKDROP_ALPHA = 0.5, POP_SCALE = 1.2;

TweenProperty alphaOf(const std::shared_ptr<DisplayObject>& object) {
    return TweenProperty::of(object, &DisplayObject::alpha, &DisplayObject::setAlpha);
}
TweenProperty scaleXOf(const std::shared_ptr<DisplayObject>& object) {
    return TweenProperty::of(object, &DisplayObject::scaleX, &DisplayObject::setScaleX);
}
TweenProperty scaleYOf(const std::shared_ptr<DisplayObject>& object) {
    return TweenProperty::of(object, &DisplayObject::scaleY, &DisplayObject::setScaleY);
}
}  // namespace

void AchievementRewardMediator::onRegister() {
    const std::shared_ptr<DisplayObject> backdrop = view().background();
    const std::shared_ptr<DisplayObject> window = view().container();
    // Weak, so that the callback waiting in the timeline does not itself keep the pop-up alive.
    std::weak_ptr<AchievementRewardView> popup = viewShared();
    // Adds the backdrop's tween and the window's tween; used inside parallel, they run together.
    // It captures locals by reference and may therefore be called only while the timeline is being
    // built.
    auto fade = [&](platform::TimelineBuilder& steps, double backdropAlpha, double alpha, double scale) {
        steps.tween(Duration::seconds(FADE_SECONDS), {platform::to(alphaOf(backdrop), backdropAlpha)});
        steps.tween(Duration::seconds(FADE_SECONDS),
                    {platform::to(alphaOf(window), alpha), platform::to(scaleXOf(window), scale),
                     platform::to(scaleYOf(window), scale)});
    };
    _animation =
        inject<platform::Juggler>().add(platform::TimelineBuilder(platform::TimeBase::Seconds)
                                            .parallel([&](auto& steps) { fade(steps, BACKDROP_ALPHA, 1, 1); })
                                            .wait(Duration::seconds(HOLD_SECONDS))
                                            .parallel([&](auto& steps) { fade(steps, 0, 0, POP_SCALE); })
                                            .call([popup] {
                                                if (auto shown = popup.lock()) shown->removeFromParent();
                                            })
                                            .build());
}

void AchievementRewardMediator::onRemove() {
    // The animation is stopped first, so that no further step works on a view that has been
    // disposed.
    _animation.kill();
    view().dispose();
}

}  // namespace common::achievement::views
