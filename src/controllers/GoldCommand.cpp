/*
 * Routes an amount by the event's type; only an addition passes on the event's reflect flag, and
 * any other type does nothing.
 */
#include "controllers/GoldCommand.h"

#include "events/GoldEvent.h"
#include "models/UserModel.h"

namespace controllers {

void GoldCommand::execute() {
    const auto& event = eventAs<events::GoldEvent>();
    auto& user = inject<models::UserModel>();
    if (event.type() == events::GoldEvent::ADD) {
        user.addGold(event.value(), event.isReflect());
    } else if (event.type() == events::GoldEvent::CONSUME) {
        user.consumeGold(event.value());
    }
}

}  // namespace controllers
