/*
 * Passes START and CARNAGE, the two fever events HomeCommand maps to it, on to the home model; a
 * COMPLETE would fall through without effect.
 */
#include "scenes/home/controllers/FeverCommand.h"

#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/models/HomeModel.h"

namespace scenes::home::controllers {

using events::FeverEvent;

void FeverCommand::execute() {
    auto& home = inject<models::HomeModel>();
    if (event().type() == FeverEvent::START) {
        home.startFever();
    } else if (event().type() == FeverEvent::CARNAGE) {
        home.carnageEnemy();
    }
}

}  // namespace scenes::home::controllers
