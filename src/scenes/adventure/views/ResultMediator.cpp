/*
 * Fills the result window from the adventure model's monster list and turns the end of a touch on
 * the close button into a cancel sound and a change to the home scene.
 */
#include "scenes/adventure/views/ResultMediator.h"

#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TouchEvent.h"
#include "scenes/adventure/models/AdventureModel.h"

namespace scenes::adventure::views {

void ResultMediator::onRegister() {
    view().updateMonster(inject<models::AdventureModel>().monsterList());
    view().button().addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() != platform::TouchPhase::Ended || _closed) return;
        // Set before the dispatches, so a further touch that ends while the scene is changing does
        // nothing.
        _closed = true;
        using core::sound::events::SoundPlayEvent;
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, core::sound::SoundConst::SE_CANCEL));
        using core::scene::events::SceneChangeEvent;
        dispatch(SceneChangeEvent(SceneChangeEvent::START, core::scene::SceneConst::HOME));
    });
}

void ResultMediator::onRemove() {
    // The field view may have freed the window with itself already.
    if (view().isDisposed()) return;
    // The listener captures this mediator, so it must go with it, and before dispose(), which
    // resets the pointer that button() dereferences.
    view().button().removeTouchListeners();
    view().dispose();
}

}  // namespace scenes::adventure::views
