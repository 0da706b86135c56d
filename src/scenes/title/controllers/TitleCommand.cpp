/*
 * Switches the title scene's wiring on and off, choosing the branch by the type of the event that
 * triggered it. What init maps for the scene, finalize unmaps, except the data source.
 */
#include "scenes/title/controllers/TitleCommand.h"

#include "DeviceUtil.h"
#include "scenes/title/controllers/GameDataRequestCommand.h"
#include "scenes/title/events/GameDataRequestEvent.h"
#include "scenes/title/events/TitleEvent.h"
#include "scenes/title/models/TitleModel.h"
#include "scenes/title/services/LocalGameDataProxy.h"
#include "scenes/title/services/RemoteGameDataProxy.h"
#include "scenes/title/views/TitleMediator.h"
#include "scenes/title/views/TitleView.h"

namespace scenes::title::controllers {

using events::GameDataRequestEvent;
using events::TitleEvent;

void TitleCommand::execute() {
    if (event().type() == TitleEvent::INIT) {
        init();
    } else if (event().type() == TitleEvent::FINALIZE) {
        finalize();
    }
}

void TitleCommand::init() {
    // The source stays for the whole run, so a loader already made is never replaced.
    if (!injector().hasMapping<services::GameDataProxy>()) {
        // Commands ask for the base type only, so this is the one place that decides between
        // embedded and fetched data.
        if (DeviceUtil::isSmartPhone()) {
            injector().mapSingletonOf<services::GameDataProxy, services::LocalGameDataProxy>();
        } else {
            injector().mapSingletonOf<services::GameDataProxy, services::RemoteGameDataProxy>();
        }
    }
    // INIT is not mapped here, so this command must already be bound to it.
    commandMap().mapEvent<TitleCommand, TitleEvent>(TitleEvent::FINALIZE);
    commandMap().mapEvent<GameDataRequestCommand, GameDataRequestEvent>(GameDataRequestEvent::START);
    mediatorMap().mapView<views::TitleView, views::TitleMediator>();
    // Comes last because the finished atlas load announces the scene, and the view's mediator has
    // to be mapped by then.
    inject<models::TitleModel>().init();
}

void TitleCommand::finalize() {
    inject<models::TitleModel>().dispose();
    commandMap().unmapEvent<TitleCommand>(TitleEvent::FINALIZE);
    commandMap().unmapEvent<GameDataRequestCommand>(GameDataRequestEvent::START);
    mediatorMap().unmapView<views::TitleView>();
}

}  // namespace scenes::title::controllers
