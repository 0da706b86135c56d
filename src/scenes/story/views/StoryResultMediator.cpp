/*
 * Connects the result window to sound, sharing and scene changes for as long as it is registered.
 * Registration creates the share helper, gives the three buttons one common kind of touch handler,
 * starts the pop-in and swaps the music for a sound effect. The two share buttons meet in shareTo,
 * which finds the boss through the current story, while the next button asks for a scene change.
 * Removal undoes this, with the view disposed last.
 */
#include "scenes/story/views/StoryResultMediator.h"

#include "Logger.h"
#include "common/share/ScenePictureView.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/events/SoundStopEvent.h"
#include "models/MonsterDataModel.h"
#include "models/data/StoryData.h"
#include "platform/display/TouchEvent.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"
#include "scenes/story/models/StoryModel.h"

namespace scenes::story::views {

namespace {

using core::sound::events::SoundPlayEvent;
using platform::TweenProperty;

constexpr double POP_IN_SECONDS = 0.16;

}  // namespace

void StoryResultMediator::onRegister() {
    // Made before the buttons are wired, because shareTo and share() dereference it without a
    // check.
    _share = std::make_unique<common::share::SceneShare>(*this);
    auto window = std::static_pointer_cast<platform::DisplayObject>(viewShared());
    configureButton(view().facebookButton(), &StoryResultMediator::shareFacebook);
    configureButton(view().twitterButton(), &StoryResultMediator::shareTwitter);
    configureButton(view().nextButton(), &StoryResultMediator::nextScene);
    // Only the end values, scale 1 and alpha 1, are given, so the window must already have its
    // starting look. The handle is kept so that onRemove can stop a pop-in that is still running.
    _popIn = inject<platform::Juggler>().add(
        platform::TimelineBuilder(platform::TimeBase::Seconds)
            .tween(platform::Duration::seconds(POP_IN_SECONDS),
                   {platform::to(TweenProperty::of(window, &platform::DisplayObject::scaleX,
                                                   &platform::DisplayObject::setScale),
                                 1),
                    platform::to(TweenProperty::of(window, &platform::DisplayObject::alpha,
                                                   &platform::DisplayObject::setAlpha),
                                 1)})
            .build());
    using core::sound::events::SoundStopEvent;
    dispatch(SoundStopEvent(SoundStopEvent::BGM, "bgm002"));
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se09_get_boss"));
}

void StoryResultMediator::configureButton(const platform::SliceImagePtr& button,
                                          void (StoryResultMediator::*action)()) {
    // Acts when the touch ends, not when it begins. The click sound is dispatched before the
    // action, so it is requested even if the action returns early. The raw this pointer is why
    // onRemove has to take the listeners off.
    button->addTouchListener([this, action](platform::TouchEvent& touch) {
        if (touch.phase() != platform::TouchPhase::Ended) return;
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
        (this->*action)();
    });
}

void StoryResultMediator::shareFacebook() {
    shareTo(common::share::SceneShare::Target::Facebook);
}

void StoryResultMediator::shareTwitter() {
    shareTo(common::share::SceneShare::Target::Twitter);
}

void StoryResultMediator::shareTo(common::share::SceneShare::Target target) {
    const auto* story = inject<models::StoryModel>().story();
    const auto* boss = story ? inject<::models::MonsterDataModel>().getDataById(story->boss) : nullptr;
    // With no current story, or a boss id that has no row, the tap does nothing beyond its click
    // sound.
    if (!boss) return;
    _share->share(target, boss->name, boss->capture != 0, *view().picture(), view());
}

void StoryResultMediator::nextScene() {
    // The flag is never cleared, so one mediator requests one scene change at most, however often
    // the button is tapped.
    if (_isNextTapped) return;
    _isNextTapped = true;
    using core::scene::events::SceneChangeEvent;
    dispatch(SceneChangeEvent(SceneChangeEvent::START, inject<models::StoryModel>().nextSceneName()));
}

void StoryResultMediator::onRemove() {
    _popIn.kill();
    // The buttons are reached through the view, so this has to come before its dispose.
    for (const auto& button : {view().facebookButton(), view().twitterButton(), view().nextButton()}) {
        button->removeTouchListeners();
    }
    _share.reset();
    view().dispose();
}

}  // namespace scenes::story::views
