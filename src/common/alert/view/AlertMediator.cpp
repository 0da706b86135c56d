/*
 * Animates the alert and turns its button into events. The mediator does not remove the view
 * itself: CLOSE goes through AlertCommand to AlertModel, which lets go of the alert and detaches
 * it.
 */
#include "common/alert/view/AlertMediator.h"

#include "common/alert/event/AlertEvent.h"
#include "common/util/PopIn.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TouchEvent.h"
#include "platform/time/Juggler.h"

namespace common::alert::view {

void AlertMediator::onRegister() {
    // Only the container pops in; the backdrop is not part of it.
    _popIn = inject<platform::Juggler>().add(util::popIn(view().container()));
    view().button().addTouchListener([this](platform::TouchEvent& touch) {
        // Other touch phases are ignored, so pressing the button does nothing until the touch
        // ends.
        if (touch.phase() != platform::TouchPhase::Ended) return;
        using core::sound::events::SoundPlayEvent;
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, core::sound::SoundConst::SE_OK));
        dispatch(event::AlertEvent(event::AlertEvent::CLOSE));
    });
}

void AlertMediator::onRemove() {
    // Stopped before the view is disposed, since the animation works on the view's container.
    _popIn.kill();
    view().dispose();
}

}  // namespace common::alert::view
