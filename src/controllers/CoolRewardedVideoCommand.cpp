/*
 * Hands the value carried by the event to the player state without looking at its type.
 */
#include "controllers/CoolRewardedVideoCommand.h"

#include "events/CoolRewardedVideoEvent.h"
#include "models/UserModel.h"

namespace controllers {

void CoolRewardedVideoCommand::execute() {
    inject<models::UserModel>().addCoolRewardedVideoTime(eventAs<events::CoolRewardedVideoEvent>().value());
}

}  // namespace controllers
