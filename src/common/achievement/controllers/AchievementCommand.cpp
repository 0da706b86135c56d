/*
 * Executing this command has the injected achievement model check all achievements; it keeps no
 * state itself.
 */
#include "common/achievement/controllers/AchievementCommand.h"

#include "common/achievement/models/AchievementModel.h"

namespace common::achievement::controllers {

void AchievementCommand::execute() {
    inject<models::AchievementModel>().checkAchievementAll();
}

}  // namespace common::achievement::controllers
