/*
 * Turns the boss's events into model calls: APPEAR creates the boss or books it for later, DROP
 * pauses the monsters' return before they are blown away, and READY starts the rolling attack.
 * Other types do nothing.
 */
#include "scenes/home/controllers/BossCommand.h"

#include "scenes/home/events/BossEvent.h"
#include "scenes/home/models/BossModel.h"
#include "scenes/home/models/EnemyModel.h"
#include "scenes/home/models/HomeModel.h"

namespace scenes::home::controllers {

using events::BossEvent;

void BossCommand::execute() {
    const auto type = event().type();
    if (type == BossEvent::APPEAR) {
        inject<models::BossModel>().createBoss();
    } else if (type == BossEvent::DROP) {
        auto& enemies = inject<models::EnemyModel>();
        enemies.pauseRepop();
        enemies.tempBlowAll();
    } else if (type == BossEvent::READY) {
        inject<models::HomeModel>().startPlayerRollingAttack();
    }
}

}  // namespace scenes::home::controllers
