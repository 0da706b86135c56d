/*
 * Decides when the config button takes touches and what a tap does. The state is worked out from
 * the tutorial and the player's EXP at registration and after each scene change; in between, the
 * end of the tutorial or a ConfigButtonEvent sets it directly. The last writer wins, so the next
 * scene change replaces what an event has set.
 */
#include "common/header/views/HeaderMediator.h"

#include "common/header/events/ConfigButtonEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/UserModel.h"
#include "platform/display/TouchEvent.h"
#include "popup/config/events/ConfigEvent.h"

namespace common::header::views {

using events::ConfigButtonEvent;

void HeaderMediator::onRegister() {
    checkConfigButton();
    addContextListener(core::scene::events::SceneChangeEvent::COMPLETE,
                       [this](const framework::Event&) { checkConfigButton(); });
    // Other tutorials end with the same event, so the id is compared. The button is enabled at
    // once, without the EXP check of checkConfigButton().
    addContextListener<tutorial::events::TutorialEvent>(tutorial::events::TutorialEvent::COMPLETE,
                                                        [this](const tutorial::events::TutorialEvent& event) {
                                                            if (event.id() == CONFIG_TUTORIAL)
                                                                setConfigButtonEnabled(true);
                                                        });
    addContextListener(ConfigButtonEvent::ENABLE,
                       [this](const framework::Event&) { setConfigButtonEnabled(true); });
    addContextListener(ConfigButtonEvent::DISABLE,
                       [this](const framework::Event&) { setConfigButtonEnabled(false); });

    view().configButton().addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() != platform::TouchPhase::Ended) return;
        dispatch(core::sound::events::SoundPlayEvent(core::sound::events::SoundPlayEvent::SE, "se03_action"));
        dispatch(popup::config::events::ConfigEvent(popup::config::events::ConfigEvent::OPEN));
    });
    // The view outlives a single showing, so listeners left on the button would add up with those
    // of the next registration and one tap would act twice.
    addCleanup([view = viewShared()] { view->configButton().removeTouchListeners(); });
}

void HeaderMediator::checkConfigButton() {
    const bool tutorialDone = inject<tutorial::models::TutorialModel>().checkComplete(CONFIG_TUTORIAL);
    setConfigButtonEnabled(tutorialDone && !inject<::models::UserModel>().isPlayerExpFilled());
}

// Changes only whether touches arrive: the listener stays in place and the picture keeps its look.
void HeaderMediator::setConfigButtonEnabled(bool enabled) {
    view().configButton().setTouchable(enabled);
}

}  // namespace common::header::views
