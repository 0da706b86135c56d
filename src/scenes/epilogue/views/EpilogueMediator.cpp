/*
 * Decides when the epilogue may be skipped and takes both ways out of it to the home scene.
 */
#include "scenes/epilogue/views/EpilogueMediator.h"

#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/SceneConst.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"

namespace scenes::epilogue::views {

void EpilogueMediator::onShown() {
    // Hidden until SEEN_ID is complete, so a first showing has to run to its end.
    view().skipButton()->setVisible(inject<common::tutorial::models::TutorialModel>().checkComplete(SEEN_ID));
}

void EpilogueMediator::onSkip() {
    using core::sound::events::SoundPlayEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, core::sound::SoundConst::SE_OK));
    leave(core::scene::SceneConst::HOME);
}

void EpilogueMediator::onChainEnd() {
    using common::tutorial::events::TutorialEvent;
    // Only this way out records SEEN_ID, the same id onShown() checks; a skip needs no record, as
    // its button shows only once there is one.
    dispatch(TutorialEvent(TutorialEvent::COMPLETE, SEEN_ID));
    leave(core::scene::SceneConst::HOME);
}

}  // namespace scenes::epilogue::views
