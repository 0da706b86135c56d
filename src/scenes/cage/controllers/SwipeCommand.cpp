/*
 * Passes the event's finger point to the field model, for START events only; other types are
 * ignored.
 */
#include "scenes/cage/controllers/SwipeCommand.h"

#include "scenes/cage/events/SwipeEvent.h"
#include "scenes/cage/models/CageFieldModel.h"

namespace scenes::cage::controllers {

void SwipeCommand::execute() {
    const auto& swipe = eventAs<events::SwipeEvent>();
    if (swipe.type() == events::SwipeEvent::START)
        inject<models::CageFieldModel>().swipeField(swipe.finger());
}

}  // namespace scenes::cage::controllers
