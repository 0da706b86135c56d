/*
 * Connects the gate window to the area data, the close button and the tutorial's progress. The
 * list is filled first, because the tutorial lock asks the view whether a row can be chosen, and
 * the row mediators settle that on the rows themselves.
 */
#include "popup/gate/views/GateMediator.h"

#include "Logger.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/AreaDataModel.h"
#include "platform/display/TouchEvent.h"
#include "platform/time/Juggler.h"
#include "popup/gate/events/GateEvent.h"

namespace popup::gate::views {

namespace {
// The lesson of the first expedition runs between these two script flags.
constexpr const char* LESSON_STARTED = "expedition000";
constexpr const char* LESSON_DONE = "expedition001";
}  // namespace

void GateMediator::onRegister() {
    view().createList(inject<::models::AreaDataModel>().list());
    view().closeButton().addTouchListener([this](platform::TouchEvent& touch) {
        // A touch passes through several phases; acting on its end alone gives one sound and one
        // CLOSE per press.
        if (touch.phase() != platform::TouchPhase::Ended) return;
        using core::sound::events::SoundPlayEvent;
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, core::sound::SoundConst::SE_CANCEL));
        dispatch(events::GateEvent(events::GateEvent::CLOSE));
    });
    applyTutorialLock();
}

void GateMediator::onRemove() {
    view().dispose();
}

void GateMediator::applyTutorialLock() {
    const auto& tutorial = inject<common::tutorial::models::TutorialModel>();
    // The lock holds while the first flag is complete and the second is not; before and after the
    // lesson the gate works as usual.
    if (!tutorial.checkComplete(LESSON_STARTED) || tutorial.checkComplete(LESSON_DONE)) return;
    if (!view().hasOpenRow()) {
        Logger::error("gate: the first expedition's lesson has no area to choose; the gate stays closable");
        return;
    }
    view().closeButton().setTouchable(false);
    view().showArrow(inject<platform::Juggler>());
    view().lockScroll();
}

}  // namespace popup::gate::views
