/*
 * Lets either a finished touch on the button or the closing script settle how the scene ends, with
 * _done as the flag both share. onRegister() sets up the two listeners, and skip() sends the
 * events that end the scene.
 */
#include "scenes/narrative/PictureSkipButtonMediator.h"

#include "common/tutorial/events/TutorialDisplayEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TouchEvent.h"

namespace scenes::narrative {

using common::tutorial::events::TutorialEvent;

void PictureSkipButtonMediator::onRegister() {
    view().button()->addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() == platform::TouchPhase::Ended) skip();
    });
    addContextListener<TutorialEvent>(TutorialEvent::COMPLETE, [this](const TutorialEvent& event) {
        // Earlier scripts end with other ids and must not disable the button: in the opening,
        // "opening_000" passes by here and only "opening_001" sets the flag.
        if (event.id() == _story.closing()) _done = true;
    });
}

void PictureSkipButtonMediator::onRemove() {
    view().button()->removeTouchListeners();
    view().dispose();
}

void PictureSkipButtonMediator::skip() {
    if (_done) return;
    // Set before the dispatches, so that a call arriving while they are handled returns at once.
    _done = true;
    view().button()->setVisible(false);
    using core::sound::events::SoundPlayEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, core::sound::SoundConst::SE_OK));
    dispatch(TutorialEvent(TutorialEvent::COMPLETE, _story.closing()));
    using common::tutorial::events::TutorialDisplayEvent;
    dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SKIP));
}

}  // namespace scenes::narrative
