/*
 * Turns each AchievementCountEvent into one call on AchievementModel, chosen by the event's type.
 * The amount and the reflect flag pass through unchanged; with the flag set, the model looks for
 * an unlock right after it has changed the counter. A type that matches no branch changes nothing.
 */
#include "common/achievement/controllers/AchievementCountCommand.h"

#include "common/achievement/events/AchievementCountEvent.h"
#include "common/achievement/models/AchievementModel.h"

namespace common::achievement::controllers {

using events::AchievementCountEvent;

void AchievementCountCommand::execute() {
    const auto& count = eventAs<AchievementCountEvent>();
    auto& model = inject<models::AchievementModel>();
    const auto type = count.type();
    const auto value = count.value();
    const bool reflect = count.isReflect();
    if (type == AchievementCountEvent::CAPTURE) {
        model.addCaptureEnemy(value, reflect);
    } else if (type == AchievementCountEvent::ENEMYBOOK) {
        model.addRegisterEnemyBook(value, reflect);
    } else if (type == AchievementCountEvent::FEVER) {
        model.addFever(value, reflect);
    } else if (type == AchievementCountEvent::GOLD) {
        model.addGold(value, reflect);
    } else if (type == AchievementCountEvent::DAMAGE) {
        model.addDamage(value, reflect);
    } else if (type == AchievementCountEvent::MAXDAMAGE) {
        // The one branch that does not end in a holder's add: the model calls maximize, so the
        // value competes for the record and is not summed.
        model.maximizeDamage(value, reflect);
    } else if (type == AchievementCountEvent::CRITICAL) {
        model.addCritical(value, reflect);
    }
}

}  // namespace common::achievement::controllers
