/*
 * Translates three banner events into calls on the AdventureModel, which holds the queue.
 */
#include "scenes/adventure/controllers/FirstCatchCommand.h"

#include "scenes/adventure/events/FirstCatchEvent.h"
#include "scenes/adventure/models/AdventureModel.h"

namespace scenes::adventure::controllers {

using events::FirstCatchEvent;

void FirstCatchCommand::execute() {
    auto& model = inject<models::AdventureModel>();
    if (event().type() == FirstCatchEvent::CHECK) {
        // CHECK and CLOSE share one method; the flag tells whether the banner at the head has gone
        // (true) or is still due (false).
        model.checkNextFirstCatch(false);
    } else if (event().type() == FirstCatchEvent::CLOSE) {
        model.checkNextFirstCatch(true);
    } else if (event().type() == FirstCatchEvent::SUSPEND) {
        model.suspendFirstCatch();
    }
}

}  // namespace scenes::adventure::controllers
