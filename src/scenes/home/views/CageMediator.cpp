/*
 * Makes the cage a button whose touchable flag is the single gate. The flag is worked out once at
 * registration from the tutorial and the EXP bar, then overwritten by context events, the latest
 * one winning; a finished tap plays a sound and asks for the cage scene.
 */
#include "scenes/home/views/CageMediator.h"

#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/UserModel.h"
#include "platform/display/TouchEvent.h"
#include "scenes/home/events/CageButtonEvent.h"

namespace scenes::home::views {

using common::tutorial::events::TutorialEvent;
using events::CageButtonEvent;

void CageMediator::onRegister() {
    // The EXP bar is read only here; after that the flag changes by events alone.
    view().setTouchable(inject<common::tutorial::models::TutorialModel>().checkComplete(CAGE_TUTORIAL) &&
                        !inject<::models::UserModel>().isPlayerExpFilled());
    addContextListener(CageButtonEvent::ENABLE,
                       [this](const framework::Event&) { view().setTouchable(true); });
    addContextListener(CageButtonEvent::DISABLE,
                       [this](const framework::Event&) { view().setTouchable(false); });
    addContextListener<TutorialEvent>(TutorialEvent::COMPLETE, [this](const TutorialEvent& event) {
        if (event.id() == CAGE_TUTORIAL) view().setTouchable(true);
    });
    view().addTouchListener([this](platform::TouchEvent& touch) {
        // Began and Moved are dropped, so one tap starts one scene change.
        if (touch.phase() != platform::TouchPhase::Ended || !touch.getTouch(view())) return;
        dispatch(core::sound::events::SoundPlayEvent(core::sound::events::SoundPlayEvent::SE, "se03_action"));
        dispatch(core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::START, "cage"));
    });
}

void CageMediator::onRemove() {
    view().removeTouchListeners();
    view().dispose();
}

}  // namespace scenes::home::views
