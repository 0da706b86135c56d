/*
 * Sets up one story row for taps and decides what a tap starts. onRegister leaves the row
 * touchable only if its story's unlock flag is set, so processTouch does not test the flag again.
 * A tap then leads to the prologue, the ending or a replay of the chosen story, and closes the
 * book unless the replay is refused.
 */
#include "popup/book/views/StoryListItemMediator.h"

#include "Logger.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/events/SoundStopEvent.h"
#include "core/sound/models/SoundModel.h"
#include "models/UserModel.h"
#include "models/data/StoryData.h"
#include "popup/book/events/BookEvent.h"
#include "scenes/story/events/StorySelectEvent.h"

namespace popup::book::views {

using core::scene::SceneConst;
using core::scene::events::SceneChangeEvent;

void StoryListItemMediator::onRegister() {
    // Touch is off first and comes back only for an unlocked story, together with the cleared
    // back.
    view().setTouchable(false);
    listenToTaps(view());
    if (view().data().unlock) {
        view().setTouchable(true);
        view().replaceBack("back_story_cleared");
    }
}

void StoryListItemMediator::processTouch() {
    using core::sound::events::SoundPlayEvent;
    const std::string& id = view().data().id;
    // The opening and the ending are scenes of their own, so they skip the EXP check and send no
    // StorySelectEvent.
    if (id == "opening") {
        using core::sound::events::SoundStopEvent;
        dispatch(SoundStopEvent(SoundStopEvent::BGM, inject<core::sound::models::SoundModel>().currentBGM()));
        dispatch(SceneChangeEvent(SceneChangeEvent::START, SceneConst::PROLOGUE));
    } else if (id == "ending") {
        dispatch(SceneChangeEvent(SceneChangeEvent::START, SceneConst::ENDING));
    } else {
        // A full bar is the level's first clear waiting on the field: a replay now would take it.
        if (inject<::models::UserModel>().isPlayerExpFilled()) {
            // Returning here keeps the book open and leaves out the action sound.
            Logger::warning("book: no replay of " + id + " while the EXP bar is full");
            dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se02_cancel"));
            return;
        }
        using scenes::story::events::StorySelectEvent;
        // The selection goes out before the scene change, so the story is already chosen when
        // STORY is asked to start.
        dispatch(StorySelectEvent(StorySelectEvent::SELECT, id));
        dispatch(SceneChangeEvent(SceneChangeEvent::START, SceneConst::STORY));
    }
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
    dispatch(events::BookEvent(events::BookEvent::CLOSE));
}

}  // namespace popup::book::views
