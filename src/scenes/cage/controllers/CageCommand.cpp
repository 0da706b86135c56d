/*
 * Sets up and takes down the cage scene's wiring, by the type of the event that ran the command.
 * What initialize() maps, finalize() unmaps, so the two must be changed together or a mapping
 * would outlast the scene.
 */
#include "scenes/cage/controllers/CageCommand.h"

#include "scenes/cage/controllers/SwipeCommand.h"
#include "scenes/cage/events/CageEvent.h"
#include "scenes/cage/events/SwipeEvent.h"
#include "scenes/cage/models/CageFieldModel.h"
#include "scenes/cage/models/CageModel.h"
#include "scenes/cage/views/CageFieldMediator.h"
#include "scenes/cage/views/CageFieldView.h"
#include "scenes/cage/views/CageMediator.h"
#include "scenes/cage/views/CageView.h"

namespace scenes::cage::controllers {

using events::CageEvent;
using events::SwipeEvent;

void CageCommand::execute() {
    if (event().type() == CageEvent::INIT) {
        initialize();
    } else if (event().type() == CageEvent::FINALIZE) {
        finalize();
    }
}

void CageCommand::initialize() {
    // The command maps itself for FINALIZE here, and finalize() removes that mapping again.
    commandMap().mapEvent<CageCommand, CageEvent>(CageEvent::FINALIZE);
    commandMap().mapEvent<SwipeCommand, SwipeEvent>(SwipeEvent::START);
    mediatorMap().mapView<views::CageView, views::CageMediator>();
    mediatorMap().mapView<views::CageFieldView, views::CageFieldMediator>();
    // Comes after the mappings, so that events and views that follow from the loading find their
    // commands and mediators in place.
    inject<models::CageModel>().init();
}

void CageCommand::finalize() {
    inject<models::CageModel>().dispose();
    // Nothing steps the field until the next visit, so its monsters' frames stop too.
    inject<models::CageFieldModel>().dispose();
    commandMap().unmapEvent<CageCommand>(CageEvent::FINALIZE);
    commandMap().unmapEvent<SwipeCommand>(SwipeEvent::START);
    mediatorMap().unmapView<views::CageView>();
    mediatorMap().unmapView<views::CageFieldView>();
}

}  // namespace scenes::cage::controllers
