/*
 * Runs the gate popup's life from its two events, through the one GateModel that both branches
 * share. Opening also maps this same command to CLOSE, so a close event is answered here while the
 * gate is open.
 */
#include "popup/gate/controllers/GateCommand.h"

#include "popup/gate/events/GateEvent.h"
#include "popup/gate/models/GateModel.h"
#include "popup/gate/views/GateItemMediator.h"
#include "popup/gate/views/GateMediator.h"

namespace popup::gate::controllers {

using events::GateEvent;

void GateCommand::execute() {
    auto& model = inject<models::GateModel>();
    if (event().type() == GateEvent::OPEN) {
        commandMap().mapEvent<GateCommand, GateEvent>(GateEvent::CLOSE);
        mediatorMap().mapView<views::GateView, views::GateMediator>();
        mediatorMap().mapView<views::GateItemView, views::GateItemMediator>();
        // Comes after the mappings, so that the window and its rows find their mediators as they
        // appear.
        model.openPopup(context().contextViewHandle());
    } else if (event().type() == GateEvent::CLOSE) {
        model.closePopup();
        commandMap().unmapEvent<GateCommand>(GateEvent::CLOSE);
        mediatorMap().unmapView<views::GateView>();
        mediatorMap().unmapView<views::GateItemView>();
    }
}

}  // namespace popup::gate::controllers
