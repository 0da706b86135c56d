/*
 * Routes each notification request to the model by its type, passing on just the fields that the
 * call needs; a type that is not listed does nothing.
 */
#include "core/notification/controllers/LocalNotificationCommand.h"

#include "core/notification/events/LocalNotificationEvent.h"
#include "core/notification/models/LocalNotificationModel.h"

namespace core::notification::controllers {

using events::LocalNotificationEvent;

void LocalNotificationCommand::execute() {
    const auto& request = eventAs<LocalNotificationEvent>();
    auto& model = inject<models::LocalNotificationModel>();
    const auto type = request.type();
    if (type == LocalNotificationEvent::ACTIVATE) {
        model.activate(request.id());
    } else if (type == LocalNotificationEvent::DEACTIVATE) {
        model.deactivate(request.id());
    } else if (type == LocalNotificationEvent::CONFIRM) {
        model.confirm();
    } else if (type == LocalNotificationEvent::REGISTER) {
        // Whatever is registered under this id is cancelled first, so that a repeated request
        // takes the place of the earlier one: asking for 60 seconds and then for 300 is meant to
        // leave the second alone.
        model.cancel(request.id());
        model.registerNotification(request.id(), request.message(), request.second());
    } else if (type == LocalNotificationEvent::CANCEL) {
        model.cancel(request.id());
    }
}

}  // namespace core::notification::controllers
