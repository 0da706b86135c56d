/*
 * Sends the event's value to one of two calls on the player state, chosen by the event's type; any
 * other type changes nothing.
 */
#include "controllers/FeverItemCommand.h"

#include "events/FeverItemEvent.h"
#include "models/UserModel.h"

namespace controllers {

void FeverItemCommand::execute() {
    const auto& event = eventAs<events::FeverItemEvent>();
    auto& user = inject<models::UserModel>();
    if (event.type() == events::FeverItemEvent::ADD) {
        user.addFeverItem(event.value());
    } else if (event.type() == events::FeverItemEvent::CONSUME) {
        user.consumeFeverItem(event.value());
    }
}

}  // namespace controllers
