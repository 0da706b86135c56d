#include "scenes/home/controllers/HomeCommand.h"

#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/models/HomeModel.h"

namespace scenes::home::controllers {

using events::HomeEvent;

void HomeCommand::execute() {
    auto& model = inject<models::HomeModel>();
    if (event().type() == HomeEvent::RESET_ENEMY) model.resetEnemy();
}

}  // namespace scenes::home::controllers
