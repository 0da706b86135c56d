/*
 * Fades the waiting mark and its caption in and out on context events. show() and hide() each
 * build a timeline into the one _tween, replacing the one before, and the game loop's UPDATE steps
 * it and turns the mark. _isWaiting flips at once, before the fade has run.
 */
#include "scenes/home/views/EnemyWaitingMediator.h"

#include <numbers>

#include "common/util/DisplayTween.h"
#include "events/GameLoopEvent.h"
#include "platform/display/SliceImage.h"
#include "platform/time/TimelineBuilder.h"
#include "scenes/home/events/EnemyWaitingEvent.h"
#include "scenes/home/models/EnemyModel.h"

namespace scenes::home::views {

using common::util::alphaOf;
using common::util::scaleTo;
using events::EnemyWaitingEvent;
using platform::Duration;

namespace {
std::vector<platform::TweenTarget> withAlpha(std::vector<platform::TweenTarget> targets,
                                             const std::shared_ptr<platform::SliceImage>& image,
                                             double alpha) {
    // The list is taken by value, so the alpha target joins the scale targets in one tween of the
    // same length.
    targets.push_back(platform::to(alphaOf(image), alpha));
    return targets;
}
}  // namespace

void EnemyWaitingMediator::onRegister() {
    addContextListener(EnemyWaitingEvent::START, [this](const framework::Event&) { show(); });
    addContextListener(EnemyWaitingEvent::COMPLETE, [this](const framework::Event&) { hide(); });
    addContextListener(::events::GameLoopEvent::UPDATE, [this](const framework::Event&) {
        _tween.step();
        auto& mark = *view().mark();
        mark.setRotation(mark.rotation() + std::numbers::pi_v<float> / 180);
    });
    // Asked last, so that the listeners above are in place for whatever the check sends.
    inject<models::EnemyModel>().checkWaiting();
}

void EnemyWaitingMediator::onRemove() {
    _tween.kill();
    view().dispose();
}

void EnemyWaitingMediator::show() {
    // A repeated START must not reset the mark and replay the fade-in.
    if (_isWaiting) return;
    const auto& mark = view().mark();
    const auto& text = view().text();
    mark->setScale(1.2f);
    mark->setAlpha(0);
    text->setAlpha(0);
    _tween = platform::TimelineBuilder(platform::TimeBase::Ticks)
                 .tween(Duration::seconds(0.5), withAlpha(scaleTo(mark, 1), mark, 1))
                 .tween(Duration::seconds(0.2), {platform::to(alphaOf(text), 1)})
                 .build();
    _isWaiting = true;
}

void EnemyWaitingMediator::hide() {
    _isWaiting = false;
    const auto& mark = view().mark();
    _tween = platform::TimelineBuilder(platform::TimeBase::Ticks)
                 .parallel([&](platform::TimelineBuilder& all) {
                     all.tween(Duration::seconds(0.2), {platform::to(alphaOf(view().text()), 0)});
                     // hide() sets no start values, so a fade-in cut short goes out from the scale
                     // and alpha it had reached.
                     all.tween(Duration::seconds(0.3), withAlpha(scaleTo(mark, 1.5), mark, 0));
                 })
                 .build();
}

}  // namespace scenes::home::views
