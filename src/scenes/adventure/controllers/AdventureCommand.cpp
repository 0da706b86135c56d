/*
 * Brackets the expedition scene: init() maps what the scene needs and then starts the model,
 * finalize() disposes of the model and then removes the same mappings. The two methods mirror each
 * other, so an event or view added to one belongs in the other too. Both work on the same injected
 * AdventureModel.
 */
#include "scenes/adventure/controllers/AdventureCommand.h"

#include "scenes/adventure/controllers/AdventureEnemyCommand.h"
#include "scenes/adventure/controllers/FirstCatchCommand.h"
#include "scenes/adventure/events/AdventureEnemyEvent.h"
#include "scenes/adventure/events/AdventureEvent.h"
#include "scenes/adventure/events/FirstCatchEvent.h"
#include "scenes/adventure/models/AdventureModel.h"
#include "scenes/adventure/views/AdventureMediator.h"
#include "scenes/adventure/views/AdventureView.h"
#include "scenes/adventure/views/AreaNameMediator.h"
#include "scenes/adventure/views/AreaNameView.h"
#include "scenes/adventure/views/FieldMediator.h"
#include "scenes/adventure/views/FieldView.h"
#include "scenes/adventure/views/FirstCatchMediator.h"
#include "scenes/adventure/views/FirstCatchView.h"
#include "scenes/adventure/views/ResultMediator.h"
#include "scenes/adventure/views/ResultMonsterMediator.h"
#include "scenes/adventure/views/ResultMonsterView.h"
#include "scenes/adventure/views/ResultView.h"

namespace scenes::adventure::controllers {

using events::AdventureEnemyEvent;
using events::AdventureEvent;
using events::FirstCatchEvent;

void AdventureCommand::execute() {
    if (event().type() == AdventureEvent::INIT) {
        init();
    } else if (event().type() == AdventureEvent::FINALIZE) {
        finalize();
    }
}

void AdventureCommand::init() {
    // INIT maps the event that will end the scene. INIT itself is neither mapped nor unmapped
    // here, so finalize() leaves the way into the scene as it was.
    commandMap().mapEvent<AdventureCommand, AdventureEvent>(AdventureEvent::FINALIZE);
    commandMap().mapEvent<AdventureEnemyCommand, AdventureEnemyEvent>(AdventureEnemyEvent::DEFEATED);
    // These three move the queue of banners. OPEN and COMPLETE are announcements of that queue and
    // get no command here.
    for (const auto type : {FirstCatchEvent::CHECK, FirstCatchEvent::CLOSE, FirstCatchEvent::SUSPEND})
        commandMap().mapEvent<FirstCatchCommand, FirstCatchEvent>(type);
    mediatorMap().mapView<views::AdventureView, views::AdventureMediator>();
    mediatorMap().mapView<views::FieldView, views::FieldMediator>();
    mediatorMap().mapView<views::ResultView, views::ResultMediator>();
    mediatorMap().mapView<views::ResultMonsterView, views::ResultMonsterMediator>();
    mediatorMap().mapView<views::AreaNameView, views::AreaNameMediator>();
    mediatorMap().mapView<views::FirstCatchView, views::FirstCatchMediator>();
    // Last, so that the events and views that follow from the model's start meet their commands
    // and mediators.
    inject<models::AdventureModel>().init();
}

void AdventureCommand::finalize() {
    // First, while the mappings still stand, so that whatever the model sends or removes on its
    // way out is still handled.
    inject<models::AdventureModel>().dispose();
    // Removes the mapping that led to this call; the next INIT sets it again.
    commandMap().unmapEvent<AdventureCommand>(AdventureEvent::FINALIZE);
    commandMap().unmapEvent<AdventureEnemyCommand>(AdventureEnemyEvent::DEFEATED);
    for (const auto type : {FirstCatchEvent::CHECK, FirstCatchEvent::CLOSE, FirstCatchEvent::SUSPEND})
        commandMap().unmapEvent<FirstCatchCommand>(type);
    mediatorMap().unmapView<views::AdventureView>();
    mediatorMap().unmapView<views::FieldView>();
    mediatorMap().unmapView<views::ResultView>();
    mediatorMap().unmapView<views::ResultMonsterView>();
    mediatorMap().unmapView<views::AreaNameView>();
    mediatorMap().unmapView<views::FirstCatchView>();
}

}  // namespace scenes::adventure::controllers
