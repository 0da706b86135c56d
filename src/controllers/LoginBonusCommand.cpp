/*
 * Leaves the whole check to the player state, reading nothing from the event.
 */
#include "controllers/LoginBonusCommand.h"

#include "models/UserModel.h"

namespace controllers {

void LoginBonusCommand::execute() {
    inject<models::UserModel>().checkLoginBonus();
}

}  // namespace controllers
