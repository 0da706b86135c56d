/*
 * Gives each stage of a touch to the home model with its finger point unchanged. The cast to
 * SwipeEvent holds because HomeCommand::init() maps this command to SwipeEvent types alone.
 */
#include "scenes/home/controllers/SwipeCommand.h"

#include "scenes/home/events/SwipeEvent.h"
#include "scenes/home/models/HomeModel.h"

namespace scenes::home::controllers {

using events::SwipeEvent;

void SwipeCommand::execute() {
    const auto& swipe = eventAs<SwipeEvent>();
    auto& home = inject<models::HomeModel>();
    if (swipe.type() == SwipeEvent::START) {
        home.startSwipeField(swipe.finger());
    } else if (swipe.type() == SwipeEvent::UPDATE) {
        home.updateSwipeField(swipe.finger());
    } else if (swipe.type() == SwipeEvent::COMPLETE) {
        home.completeSwipeField(swipe.finger());
    }
}

}  // namespace scenes::home::controllers
