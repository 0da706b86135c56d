/*
 * Keeps the notification switch in step with the notification model and sends the events that turn
 * notices on or off. onRegister shows the stored state, and each finished touch on the button runs
 * toggle. The scheduling itself is left to the receivers of the LocalNotificationEvents.
 */
#include "popup/config/views/LocalNotificationMediator.h"

#include "Const.h"
#include "core/notification/events/LocalNotificationEvent.h"
#include "core/notification/models/LocalNotificationModel.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/UserModel.h"
#include "platform/display/TouchEvent.h"

namespace popup::config::views {

namespace {
using core::notification::events::LocalNotificationEvent;
using core::notification::models::LocalNotificationModel;
constexpr int GATE_NOTICE = LocalNotificationModel::ID_ADVENTURE_COOLTIME;
}  // namespace

void LocalNotificationMediator::onRegister() {
    // The button is built showing "on", so the model's state has to be applied before the player
    // sees or uses it.
    if (inject<LocalNotificationModel>().isActive()) {
        view().toggleOn();
    } else {
        view().toggleOff();
    }
    view().toggleButton().addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() == platform::TouchPhase::Ended) toggle();
    });
}

void LocalNotificationMediator::onRemove() {
    view().dispose();
}

void LocalNotificationMediator::toggle() {
    using core::sound::events::SoundPlayEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, core::sound::SoundConst::SE_OK));
    // The model decides the direction, not the view's isShownOn, which only records the picture
    // last shown.
    if (inject<LocalNotificationModel>().isActive()) {
        view().toggleOff();
        // A player who turns notifications off expects none at all, not only the gate's.
        dispatch(LocalNotificationEvent(LocalNotificationEvent::DEACTIVATE, GATE_NOTICE));
        dispatch(
            LocalNotificationEvent(LocalNotificationEvent::CANCEL, LocalNotificationModel::ID_RECOVER_BP));
        return;
    }
    view().toggleOn();
    // Activation goes out before REGISTER, so that notices are already on when the gate's is
    // scheduled.
    dispatch(LocalNotificationEvent(LocalNotificationEvent::ACTIVATE, GATE_NOTICE));
    const auto& user = inject<::models::UserModel>();
    // A notice is scheduled only if the gate opens later than now; at the very moment of opening
    // there is nothing left to announce. The time is sent divided by 1000: 90000 goes out as 90.
    if (user.currentTime() < user.coolAdventureTime()) {
        dispatch(LocalNotificationEvent(LocalNotificationEvent::REGISTER, GATE_NOTICE,
                                        Const::NOTIFICATION_COOLTIME_TEXT, user.coolAdventureTime() / 1000));
    }
}

}  // namespace popup::config::views
