/*
 * Carries out alert events on AlertModel: OPEN shows the event's texts on the context view, CLOSE
 * takes the alert away. Other types do nothing, and an OPEN during an open alert is ignored by the
 * model.
 */
#include "common/alert/controler/AlertCommand.h"

#include "common/alert/event/AlertEvent.h"
#include "common/alert/model/AlertModel.h"

namespace common::alert::controler {

void AlertCommand::execute() {
    const auto& e = eventAs<event::AlertEvent>();
    auto& model = inject<model::AlertModel>();
    if (e.type() == event::AlertEvent::OPEN) {
        model.open(contextView(), e.title(), e.message(), e.modalAlpha());
    } else if (e.type() == event::AlertEvent::CLOSE) {
        model.close();
    }
}

}  // namespace common::alert::controler
