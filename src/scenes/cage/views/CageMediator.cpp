/*
 * Fills the cage scene when its view is registered and takes it down on removal, turning a touch
 * of the back button into a change to the home scene. FINALIZE goes out last, after the view has
 * been disposed.
 */
#include "scenes/cage/views/CageMediator.h"

#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TouchEvent.h"
#include "scenes/cage/events/CageEvent.h"

namespace scenes::cage::views {

using core::sound::SoundConst;
using core::sound::events::SoundPlayEvent;

void CageMediator::onRegister() {
    // The view's constructor leaves the field layer empty, so the field is put in here.
    view().setupField();
    view().backButton()->addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() == platform::TouchPhase::Ended) onTouchBackButton();
    });
    dispatch(SoundPlayEvent(SoundPlayEvent::BGM, SoundConst::BGM_CAGE));
}

void CageMediator::onTouchBackButton() {
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, SoundConst::SE_CANCEL));
    dispatch(core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::START,
                                                   core::scene::SceneConst::HOME));
}

void CageMediator::onRemove() {
    // CageView::onDispose drops the button pointer, so the listener, which captures this mediator,
    // comes off first.
    view().backButton()->removeTouchListeners();
    view().dispose();
    dispatch(events::CageEvent(events::CageEvent::FINALIZE));
}

}  // namespace scenes::cage::views
