/*
 * Joins the run's models to the field view. Create and remove events add and drop images, and each
 * game update steps the field model and then copies its state to the view. The treasure drop
 * starts the hero's walk-off, whose end opens the result window; when that has popped in, the
 * events for gold, achievements and captures go out. Both delayed callbacks test _alive, which
 * onRemove drops first.
 */
#include "scenes/adventure/views/FieldMediator.h"

#include "ScreenUtil.h"
#include "common/achievement/events/AchievementEvent.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/events/SoundStopEvent.h"
#include "events/GameLoopEvent.h"
#include "events/RefreshEvent.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"
#include "scenes/adventure/events/EffectEvent.h"
#include "scenes/adventure/events/EnemyEvent.h"
#include "scenes/adventure/events/TreasureEvent.h"
#include "scenes/adventure/models/AdventureEffectModel.h"
#include "scenes/adventure/models/AdventureEnemyModel.h"
#include "scenes/adventure/models/AdventureFieldModel.h"
#include "scenes/adventure/views/ResultView.h"
#include "scenes/cage/events/FirstCaptureEvent.h"

namespace scenes::adventure::views {

using core::sound::SoundConst;
using core::sound::events::SoundPlayEvent;
using models::AdventureEffectModel;
using models::AdventureEnemyModel;
using models::AdventureFieldModel;

void FieldMediator::onRegister() {
    // The hero's image is made before the updates begin, since updatePlayer ignores an id that has
    // no image.
    view().createPlayer(inject<AdventureFieldModel>().player());
    addContextListener(events::EnemyEvent::CREATE, [this](const auto&) {
        for (auto* enemy : inject<AdventureEnemyModel>().createEnemyList()) view().createEnemy(*enemy);
    });
    addContextListener(events::EnemyEvent::REMOVE, [this](const auto&) {
        for (auto& enemy : inject<AdventureEnemyModel>().removeEnemyList()) view().removeEnemy(*enemy);
    });
    addContextListener(events::EffectEvent::CREATE, [this](const auto&) {
        for (auto* effect : inject<AdventureEffectModel>().createEffectList()) view().createEffect(*effect);
    });
    addContextListener(events::EffectEvent::REMOVE, [this](const auto&) {
        for (auto& effect : inject<AdventureEffectModel>().removeEffectList()) view().removeEffect(*effect);
    });
    addContextListener(events::TreasureEvent::DROP, [this](const auto&) { drop(); });
    addContextListener(::events::GameLoopEvent::UPDATE, [this](const auto&) { update(); });
    dispatch(SoundPlayEvent(SoundPlayEvent::BGM, SoundConst::BGM_ADVENTURE));
}

void FieldMediator::onRemove() {
    // The token goes first, then the pop-in, so that neither delayed call can reach the view once
    // it is disposed.
    _alive.reset();
    _popIn.kill();
    view().dispose();
}

void FieldMediator::update() {
    auto& field = inject<AdventureFieldModel>();
    // The model moves first, so the images show this tick's values. The hero is placed before the
    // enemies, and each placing sends an image to the back, so he ends up in front of them.
    field.update();
    view().updateBackGround(field.scroll());
    view().updatePlayer(field.player());
    for (auto& enemy : inject<AdventureEnemyModel>().enemyList()) view().updateEnemy(*enemy);
    for (auto& effect : inject<AdventureEffectModel>().effectList()) view().updateEffect(*effect);
}

void FieldMediator::drop() {
    // The callback holds a weak pointer; a shared copy would keep the token alive after onRemove
    // and defeat the test.
    inject<AdventureFieldModel>().continueWalk([this, alive = std::weak_ptr<int>(_alive)] {
        if (alive.lock()) showResult();
    });
    view().showEyecatch();
    using core::sound::events::SoundStopEvent;
    dispatch(SoundStopEvent(SoundStopEvent::BGM, SoundConst::BGM_ADVENTURE));
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, SoundConst::SE_WIN));
}

// The window pops in untouchable; only once it stands do its button work and the gold and
// achievements catch up.
void FieldMediator::showResult() {
    auto result = std::make_shared<ResultView>();
    result->setPosition(ScreenUtil::gameCenter().x, ScreenUtil::gameCenter().y);
    result->setScale(RESULT_START_SCALE);
    result->setAlpha(0);
    result->setTouchable(false);
    view().addChild(result);
    using platform::DisplayObject;
    using platform::TweenProperty;
    const std::shared_ptr<DisplayObject> window = result;
    // In 0.2 s the scale goes from 1.5 to 1 and the opacity from 0 to 1. The tween runs in the
    // juggler, not in update(), so onRemove has to kill it.
    _popIn = inject<platform::Juggler>().add(
        platform::TimelineBuilder(platform::TimeBase::Seconds)
            .tween(platform::Duration::seconds(RESULT_POP_IN_SECONDS),
                   {to(TweenProperty::of(window, &DisplayObject::scaleX, &DisplayObject::setScaleX), 1),
                    to(TweenProperty::of(window, &DisplayObject::scaleY, &DisplayObject::setScaleY), 1),
                    to(TweenProperty::of(window, &DisplayObject::alpha, &DisplayObject::setAlpha), 1)})
            .call([this, result = result.get(), alive = std::weak_ptr<int>(_alive)] {
                // The raw window pointer is used only while the token lives, and the token is
                // dropped before the view that holds the window is disposed.
                if (alive.lock()) resultShown(*result);
            })
            .build());
}

void FieldMediator::resultShown(ResultView& result) {
    result.setTouchable(true);
    dispatch(::events::RefreshEvent(::events::RefreshEvent::GOLD));
    dispatch(
        common::achievement::events::AchievementEvent(common::achievement::events::AchievementEvent::CHECK));
    dispatch(scenes::cage::events::FirstCaptureEvent(scenes::cage::events::FirstCaptureEvent::CHECK));
}

}  // namespace scenes::adventure::views
