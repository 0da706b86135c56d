/*
 * Fills in what the shared caption mediator leaves to the prologue: what happens when the screen
 * is shown, when it is skipped and when the captions run out. The last two both go through
 * gotoNextScene(), so the following scene is named in one place.
 */
#include "scenes/prologue/views/PrologueMediator.h"

#include "common/footer/events/FooterEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "core/scene/SceneConst.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "platform/time/TimerScheduler.h"

namespace scenes::prologue::views {

using core::sound::SoundConst;
using core::sound::events::SoundPlayEvent;

void PrologueMediator::onShown() {
    dispatch(common::header::events::HeaderEvent(common::header::events::HeaderEvent::HIDE));
    dispatch(common::footer::events::FooterEvent(common::footer::events::FooterEvent::HIDE));
    // The callback uses this mediator, so the timer's handle is kept in _music, where the cleanup
    // below can reach it.
    _music = inject<platform::TimerScheduler>().after(
        MUSIC_DELAY_MS, [this] { dispatch(SoundPlayEvent(SoundPlayEvent::BGM, SoundConst::BGM_PROLOGUE)); });
    // A prologue left within the delay must not start its music over the next scene's.
    addCleanup([this] { _music.cancel(); });
}

void PrologueMediator::onSkip() {
    // The button goes first, so it is no longer on offer while the scene is being left.
    view().skipButton()->setVisible(false);
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, SoundConst::SE_OK));
    gotoNextScene();
}

void PrologueMediator::gotoNextScene() {
    leave(core::scene::SceneConst::OPENING);
}

}  // namespace scenes::prologue::views
