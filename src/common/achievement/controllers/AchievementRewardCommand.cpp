/*
 * Hands the event's id to AchievementModel::releaseReward, which decides on the claim and sends
 * what follows. The type is not looked at, so this belongs to RELEASE: run for NOTIFY or UPDATE,
 * it would claim again.
 */
#include "common/achievement/controllers/AchievementRewardCommand.h"

#include "common/achievement/events/AchievementRewardEvent.h"
#include "common/achievement/models/AchievementModel.h"

namespace common::achievement::controllers {

void AchievementRewardCommand::execute() {
    inject<models::AchievementModel>().releaseReward(eventAs<events::AchievementRewardEvent>().id());
}

}  // namespace common::achievement::controllers
