/*
 * Sets up the evolution scene on INIT and takes it down on FINALIZE, ignoring other event types.
 * What init() maps, finalize() unmaps, so a new mapping needs a line in both.
 */
#include "scenes/evolution/controllers/EvolutionCommand.h"

#include "scenes/evolution/controllers/EvolutionTalkCommand.h"
#include "scenes/evolution/events/EvolutionEvent.h"
#include "scenes/evolution/events/EvolutionTalkEvent.h"
#include "scenes/evolution/models/EvolutionModel.h"
#include "scenes/evolution/views/EvolutionFieldMediator.h"
#include "scenes/evolution/views/EvolutionMediator.h"
#include "scenes/evolution/views/EvolutionTalkMediator.h"

namespace scenes::evolution::controllers {

using events::EvolutionEvent;
using events::EvolutionTalkEvent;

void EvolutionCommand::execute() {
    if (event().type() == EvolutionEvent::INIT) {
        init();
    } else if (event().type() == EvolutionEvent::FINALIZE) {
        finalize();
    }
}

void EvolutionCommand::init() {
    // The command maps itself to FINALIZE only while the scene runs. The mapping for INIT is not
    // made here, and finalize() leaves it alone, so the scene can be started again.
    commandMap().mapEvent<EvolutionCommand, EvolutionEvent>(EvolutionEvent::FINALIZE);
    commandMap().mapEvent<EvolutionTalkCommand, EvolutionTalkEvent>(EvolutionTalkEvent::PROGRESS);
    mediatorMap().mapView<views::EvolutionView, views::EvolutionMediator>();
    mediatorMap().mapView<views::EvolutionTalkView, views::EvolutionTalkMediator>();
    mediatorMap().mapView<views::EvolutionFieldView, views::EvolutionFieldMediator>();
    // Comes last, so that the commands and mediators are in place before the model starts its
    // work.
    inject<models::EvolutionModel>().init();
}

void EvolutionCommand::finalize() {
    // The model goes first, while the mappings it was started with still stand.
    inject<models::EvolutionModel>().dispose();
    commandMap().unmapEvent<EvolutionCommand>(EvolutionEvent::FINALIZE);
    commandMap().unmapEvent<EvolutionTalkCommand>(EvolutionTalkEvent::PROGRESS);
    mediatorMap().unmapView<views::EvolutionView>();
    mediatorMap().unmapView<views::EvolutionTalkView>();
    mediatorMap().unmapView<views::EvolutionFieldView>();
}

}  // namespace scenes::evolution::controllers
