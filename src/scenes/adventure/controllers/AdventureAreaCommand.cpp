/*
 * Passes the area code of a SELECT event on to the AdventureModel, which keeps the choice outside
 * the gate popup.
 */
#include "scenes/adventure/controllers/AdventureAreaCommand.h"

#include "scenes/adventure/events/AdventureAreaEvent.h"
#include "scenes/adventure/models/AdventureModel.h"

namespace scenes::adventure::controllers {

void AdventureAreaCommand::execute() {
    if (event().type() == events::AdventureAreaEvent::SELECT) {
        inject<models::AdventureModel>().selectArea(eventAs<events::AdventureAreaEvent>().id());
    }
}

}  // namespace scenes::adventure::controllers
