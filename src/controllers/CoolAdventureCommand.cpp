/*
 * Passes the event's value on to the player state, whatever the event's type is.
 */
#include "controllers/CoolAdventureCommand.h"

#include "events/CoolAdventureEvent.h"
#include "models/UserModel.h"

namespace controllers {

void CoolAdventureCommand::execute() {
    inject<models::UserModel>().addCoolAdventureTime(eventAs<events::CoolAdventureEvent>().value());
}

}  // namespace controllers
