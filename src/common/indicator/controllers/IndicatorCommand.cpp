/*
 * Routes an indicator event to the single IndicatorModel: START shows the indicator on the context
 * view and passes the time-out along, COMPLETE hides it, and another type does nothing.
 */
#include "common/indicator/controllers/IndicatorCommand.h"

#include "common/indicator/events/IndicatorEvent.h"
#include "common/indicator/models/IndicatorModel.h"

namespace common::indicator::controllers {

void IndicatorCommand::execute() {
    const auto& e = eventAs<events::IndicatorEvent>();
    auto& model = inject<models::IndicatorModel>();
    if (e.type() == events::IndicatorEvent::START) {
        model.openIndicator(contextView(), e.timeout());
    } else if (e.type() == events::IndicatorEvent::COMPLETE) {
        model.closeIndicator();
    }
}

}  // namespace common::indicator::controllers
