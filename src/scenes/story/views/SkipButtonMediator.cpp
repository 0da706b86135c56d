/*
 * Turns the end of a touch on the skip button into one fixed run of events that stops the field,
 * closes the episode and skips the script display.
 */
#include "scenes/story/views/SkipButtonMediator.h"

#include "common/tutorial/events/TutorialDisplayEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "platform/display/TouchEvent.h"
#include "scenes/story/events/StoryClosingEvent.h"
#include "scenes/story/events/StoryFieldEvent.h"
#include "scenes/story/models/StoryModel.h"

namespace scenes::story::views {

void SkipButtonMediator::onRegister() {
    view().button()->addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() == platform::TouchPhase::Ended) skip();
    });
}

void SkipButtonMediator::skip() {
    if (_used || !view().visible() || inject<models::StoryModel>().isEnded()) return;
    _used = true;
    view().setVisible(false);
    using core::sound::events::SoundPlayEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
    // PAUSE goes out ahead of COMPLETE, so that the field's timeline has stopped stepping before
    // anything reacts to the episode's end.
    dispatch(events::StoryFieldEvent(events::StoryFieldEvent::PAUSE));
    dispatch(events::StoryClosingEvent(events::StoryClosingEvent::COMPLETE));
    using common::tutorial::events::TutorialDisplayEvent;
    dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SKIP));
}

// The listener captures this mediator, so it must not stay on the button after the mediator is
// gone.
void SkipButtonMediator::onRemove() {
    view().button()->removeTouchListeners();
}

}  // namespace scenes::story::views
