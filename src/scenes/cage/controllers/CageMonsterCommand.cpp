/*
 * Passes the event's id, number and reflect flag on to the cage model, which does the registering.
 */
#include "scenes/cage/controllers/CageMonsterCommand.h"

#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/cage/models/CageModel.h"

namespace scenes::cage::controllers {

void CageMonsterCommand::execute() {
    const auto& event = eventAs<events::CageMonsterEvent>();
    inject<models::CageModel>().registerMonster(event.id(), event.num(), event.isReflect());
}

}  // namespace scenes::cage::controllers
