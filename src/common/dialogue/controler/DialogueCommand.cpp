/*
 * Routes a dialogue event to the single DialogueModel: OPEN hands over the whole payload with the
 * context view as parent, CLOSE takes the dialogue away, and another type does nothing.
 */
#include "common/dialogue/controler/DialogueCommand.h"

#include "common/dialogue/event/DialogueEvent.h"
#include "common/dialogue/model/DialogueModel.h"

namespace common::dialogue::controler {

void DialogueCommand::execute() {
    const auto& e = eventAs<event::DialogueEvent>();
    auto& model = inject<model::DialogueModel>();
    if (e.type() == event::DialogueEvent::OPEN) {
        model.open(contextView(), e.w(), e.h(), e.title(), e.body(), e.buttonList(), e.modalAlpha());
    } else if (e.type() == event::DialogueEvent::CLOSE) {
        model.close();
    }
}

}  // namespace common::dialogue::controler
