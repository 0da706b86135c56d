/*
 * Routes a TutorialEvent to the TutorialModel method that matches its type; a type outside the
 * four is ignored.
 */
#include "common/tutorial/controllers/TutorialCommand.h"

#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"

namespace common::tutorial::controllers {

using events::TutorialEvent;

void TutorialCommand::execute() {
    const auto& request = eventAs<TutorialEvent>();
    auto& model = inject<models::TutorialModel>();
    const auto type = request.type();
    if (type == TutorialEvent::READY) {
        model.ready(request.id());
    } else if (type == TutorialEvent::START) {
        // Only a start passes on the force flag, which lets the model run a script that is already
        // complete.
        model.start(request.id(), request.isForce());
    } else if (type == TutorialEvent::NEXT) {
        model.next(request.id());
    } else if (type == TutorialEvent::COMPLETE) {
        model.complete(request.id());
    }
}

}  // namespace common::tutorial::controllers
