/*
 * Switches the home scene's event wiring on and off. INIT maps the swipe, fever and boss commands
 * and the view mediators, then starts the home model; FINALIZE takes the same mappings away again.
 * INIT and RESET_ENEMY are not mapped here, so answering them does not depend on the scene being
 * shown.
 */
#include "scenes/home/controllers/HomeCommand.h"

#include "scenes/home/controllers/BossCommand.h"
#include "scenes/home/controllers/FeverCommand.h"
#include "scenes/home/controllers/SwipeCommand.h"
#include "scenes/home/events/BossEvent.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/events/SwipeEvent.h"
#include "scenes/home/models/HomeModel.h"
#include "scenes/home/views/HomeViewMap.h"

namespace scenes::home::controllers {

using events::BossEvent;
using events::FeverEvent;
using events::HomeEvent;
using events::SwipeEvent;

void HomeCommand::execute() {
    const auto type = event().type();
    if (type == HomeEvent::INIT) {
        init();
    } else if (type == HomeEvent::FINALIZE) {
        finalize();
    } else if (type == HomeEvent::REFRESH) {
        inject<models::HomeModel>().refreshEnemy();
    } else if (type == HomeEvent::RESET_ENEMY) {
        inject<models::HomeModel>().resetEnemy();
    }
}

// Refreshes, swipes, fevers and the boss are answered only while the scene is shown.
void HomeCommand::init() {
    commandMap().mapEvent<HomeCommand, HomeEvent>(HomeEvent::FINALIZE);
    commandMap().mapEvent<HomeCommand, HomeEvent>(HomeEvent::REFRESH);
    for (const auto type : {SwipeEvent::START, SwipeEvent::UPDATE, SwipeEvent::COMPLETE}) {
        commandMap().mapEvent<SwipeCommand, SwipeEvent>(type);
    }
    for (const auto type : {FeverEvent::START, FeverEvent::CARNAGE}) {
        commandMap().mapEvent<FeverCommand, FeverEvent>(type);
    }
    for (const auto type : {BossEvent::APPEAR, BossEvent::DROP, BossEvent::READY}) {
        commandMap().mapEvent<BossCommand, BossEvent>(type);
    }
    views::mapHomeViews(mediatorMap());
    // The model starts last, so that events it sends while starting already find their commands
    // and mediators in place.
    inject<models::HomeModel>().init();
}

// Mirror of init(): a type added to one of the lists there must be added here too, or its command
// would stay mapped after the scene has gone and be mapped again on the next INIT. The home model
// itself is not touched.
void HomeCommand::finalize() {
    commandMap().unmapEvent<HomeCommand>(HomeEvent::FINALIZE);
    commandMap().unmapEvent<HomeCommand>(HomeEvent::REFRESH);
    for (const auto type : {SwipeEvent::START, SwipeEvent::UPDATE, SwipeEvent::COMPLETE}) {
        commandMap().unmapEvent<SwipeCommand>(type);
    }
    for (const auto type : {FeverEvent::START, FeverEvent::CARNAGE}) {
        commandMap().unmapEvent<FeverCommand>(type);
    }
    for (const auto type : {BossEvent::APPEAR, BossEvent::DROP, BossEvent::READY}) {
        commandMap().unmapEvent<BossCommand>(type);
    }
    views::unmapHomeViews(mediatorMap());
}

}  // namespace scenes::home::controllers
