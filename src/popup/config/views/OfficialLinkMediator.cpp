/*
 * Plays the confirming sound and opens the terms page in the browser when a touch on the link
 * button ends.
 */
#include "popup/config/views/OfficialLinkMediator.h"

#include "Const.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "platform/app/BrowserLauncher.h"
#include "platform/display/TouchEvent.h"

namespace popup::config::views {

void OfficialLinkMediator::onRegister() {
    view().button().addTouchListener([this](platform::TouchEvent& touch) {
        // Without this test the page would open again for the other phases of the same touch.
        if (touch.phase() != platform::TouchPhase::Ended) return;
        using core::sound::events::SoundPlayEvent;
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, core::sound::SoundConst::SE_OK));
        inject<platform::BrowserLauncher>().open(Const::TERMS_URL());
    });
}

void OfficialLinkMediator::onRemove() {
    view().dispose();
}

}  // namespace popup::config::views
