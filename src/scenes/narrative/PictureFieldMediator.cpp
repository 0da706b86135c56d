/*
 * Drives a picture scene from the fade of its cover to the change of scene. The end of the fade
 * starts the first script; a COMPLETE with a script's completion id starts the script after it,
 * and the last script's leads to finish(). The order of the scripts in _story is therefore the
 * order in which they play.
 */
#include "scenes/narrative/PictureFieldMediator.h"

#include "Logger.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/GameLoopEvent.h"
#include "models/TutorialDataModel.h"
#include "platform/display/Quad.h"
#include "platform/time/TimelineBuilder.h"
#include "scenes/story/events/StorySelectEvent.h"

namespace scenes::narrative {

using common::tutorial::events::TutorialEvent;

void PictureFieldMediator::onRegister() {
    const std::shared_ptr<platform::DisplayObject> cover = view().cover();
    const auto alpha = platform::TweenProperty::of(cover, &platform::DisplayObject::alpha,
                                                   &platform::DisplayObject::setAlpha);
    _fade = platform::TimelineBuilder(platform::TimeBase::Ticks)
                .tween(platform::Duration::seconds(FADE_SECONDS), {platform::to(alpha, 0)})
                .call([this] { startMessage(_story.scripts.front().firstRow); })
                .build();
    // The timeline counts ticks and moves only when it is stepped here, once for each UPDATE.
    addContextListener(::events::GameLoopEvent::UPDATE, [this](const framework::Event&) { _fade.step(); });
    addContextListener<TutorialEvent>(TutorialEvent::COMPLETE,
                                      [this](const TutorialEvent& event) { onCompleteTutorial(event); });
    // With takesOffBars set, PictureMediator requests this same music itself.
    if (!_story.takesOffBars) {
        using core::sound::events::SoundPlayEvent;
        dispatch(SoundPlayEvent(SoundPlayEvent::BGM, core::sound::SoundConst::BGM_OPENING));
    }
}

void PictureFieldMediator::onRemove() {
    _fade.kill();
    view().dispose();
}

void PictureFieldMediator::startMessage(const std::string& id) {
    if (inject<::models::TutorialDataModel>().getDataById(id)) {
        dispatch(TutorialEvent(TutorialEvent::START, id, true));
        return;
    }
    Logger::error(_story.scene + ": there is no script row \"" + id + "\"; going on as if it had ended");
    // The missing script's completion goes out as an event, so it comes back through
    // onCompleteTutorial like a real ending and the chain moves on from there.
    for (const auto& script : _story.scripts) {
        if (script.firstRow == id) dispatch(TutorialEvent(TutorialEvent::COMPLETE, script.completion));
    }
}

void PictureFieldMediator::onCompleteTutorial(const TutorialEvent& event) {
    if (_finished) return;
    const auto& scripts = _story.scripts;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        if (event.id() != scripts[i].completion) continue;
        // With two scripts, the first completion gives 1 < 2 and starts the second; the second
        // gives 2 < 2, which is false, and finishes. An id that matches no script changes nothing.
        if (i + 1 < scripts.size()) {
            startMessage(scripts[i + 1].firstRow);
        } else {
            finish();
        }
        return;
    }
}

void PictureFieldMediator::finish() {
    // Set before the dispatches, so that a COMPLETE raised while they run is already ignored.
    _finished = true;
    _fade.kill();
    using scenes::story::events::StorySelectEvent;
    dispatch(StorySelectEvent(StorySelectEvent::UNLOCK, _story.storyId));
    using core::scene::events::SceneChangeEvent;
    dispatch(SceneChangeEvent(SceneChangeEvent::START, _story.nextScene));
}

}  // namespace scenes::narrative
