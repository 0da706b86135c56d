/*
 * Turns each event type into a call on the cage model. CHECK and CLOSE share one method and differ
 * only in the flag, which is true when a banner has just closed.
 */
#include "scenes/cage/controllers/FirstCaptureCommand.h"

#include "scenes/cage/events/FirstCaptureEvent.h"
#include "scenes/cage/models/CageModel.h"

namespace scenes::cage::controllers {

void FirstCaptureCommand::execute() {
    using events::FirstCaptureEvent;
    auto& cage = inject<models::CageModel>();
    const auto type = event().type();
    if (type == FirstCaptureEvent::CHECK) {
        cage.checkNextFirstCapture(false);
    } else if (type == FirstCaptureEvent::CLOSE) {
        cage.checkNextFirstCapture(true);
    } else if (type == FirstCaptureEvent::SUSPEND) {
        cage.suspendFirstCapture();
    }
}

}  // namespace scenes::cage::controllers
