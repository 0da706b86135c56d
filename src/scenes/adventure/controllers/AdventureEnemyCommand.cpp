/*
 * Passes the monster code of each DEFEATED event to the AdventureModel, which decides whether it
 * is a first catch; this command keeps no record itself.
 */
#include "scenes/adventure/controllers/AdventureEnemyCommand.h"

#include "scenes/adventure/events/AdventureEnemyEvent.h"
#include "scenes/adventure/models/AdventureModel.h"

namespace scenes::adventure::controllers {

void AdventureEnemyCommand::execute() {
    if (event().type() == events::AdventureEnemyEvent::DEFEATED) {
        inject<models::AdventureModel>().checkFirstCatch(eventAs<events::AdventureEnemyEvent>().id());
    }
}

}  // namespace scenes::adventure::controllers
