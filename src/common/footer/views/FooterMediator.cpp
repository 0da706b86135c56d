/*
 * Opens the store page when a touch on the banner ends. The cleanup holds the view by shared
 * pointer, so the banner still exists when its listeners are removed.
 */
#include "common/footer/views/FooterMediator.h"

#include "Vars.h"
#include "platform/app/BrowserLauncher.h"
#include "platform/display/TouchEvent.h"

namespace common::footer::views {

void FooterMediator::onRegister() {
    view().banner().addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() == platform::TouchPhase::Ended)
            inject<platform::BrowserLauncher>().open(Vars::STORE_URL);
    });
    addCleanup([view = viewShared()] { view->banner().removeTouchListeners(); });
}

}  // namespace common::footer::views
