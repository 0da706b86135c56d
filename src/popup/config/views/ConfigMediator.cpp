/*
 * Turns a touch on the close button into a cancel sound and a CLOSE event, which ConfigCommand
 * answers by taking the window down and saving.
 */
#include "popup/config/views/ConfigMediator.h"

#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "platform/display/TouchEvent.h"
#include "popup/config/events/ConfigEvent.h"

namespace popup::config::views {

void ConfigMediator::onRegister() {
    view().closeButton().addTouchListener([this](platform::TouchEvent& touch) {
        // The listener is called for other phases too; acting on Ended alone gives one sound and
        // one CLOSE per touch.
        if (touch.phase() != platform::TouchPhase::Ended) return;
        using core::sound::events::SoundPlayEvent;
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, core::sound::SoundConst::SE_CANCEL));
        dispatch(events::ConfigEvent(events::ConfigEvent::CLOSE));
    });
}

void ConfigMediator::onRemove() {
    view().dispose();
}

}  // namespace popup::config::views
