/*
 * The amount reaches the player state exactly as the event carries it.
 */
#include "controllers/ExpCommand.h"

#include "events/ExpEvent.h"
#include "models/UserModel.h"

namespace controllers {

void ExpCommand::execute() {
    inject<models::UserModel>().addExp(eventAs<events::ExpEvent>().value());
}

}  // namespace controllers
