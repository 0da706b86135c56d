/*
 * Opens and closes the config popup, depending on the type of the event that runs it. OPEN sets up
 * the mappings that the popup needs while it is up, and CLOSE removes the same ones, so the next
 * OPEN starts from the same state. The sound and notification models are saved on the way out.
 */
#include "popup/config/controllers/ConfigCommand.h"

#include "core/notification/models/LocalNotificationModel.h"
#include "core/sound/models/SoundModel.h"
#include "popup/config/events/ConfigEvent.h"
#include "popup/config/models/ConfigModel.h"
#include "popup/config/views/BgmVolumeGaugeMediator.h"
#include "popup/config/views/ConfigMediator.h"
#include "popup/config/views/LocalNotificationMediator.h"
#include "popup/config/views/OfficialLinkMediator.h"
#include "popup/config/views/SeVolumeGaugeMediator.h"

namespace popup::config::controllers {

using events::ConfigEvent;

void ConfigCommand::execute() {
    auto& model = inject<models::ConfigModel>();
    if (event().type() == ConfigEvent::OPEN) {
        // CLOSE is mapped only while the popup is open.
        commandMap().mapEvent<ConfigCommand, ConfigEvent>(ConfigEvent::CLOSE);
        mediatorMap().mapView<views::ConfigView, views::ConfigMediator>();
        mediatorMap().mapView<views::BgmVolumeGaugeView, views::BgmVolumeGaugeMediator>();
        mediatorMap().mapView<views::SeVolumeGaugeView, views::SeVolumeGaugeMediator>();
        mediatorMap().mapView<views::LocalNotificationView, views::LocalNotificationMediator>();
        mediatorMap().mapView<views::OfficialLinkView, views::OfficialLinkMediator>();
        // The window comes last, when each of its views already has its mediator mapped.
        model.openPopup(context().contextViewHandle());
    } else if (event().type() == ConfigEvent::CLOSE) {
        // The window is taken down while the mappings still stand; they are removed after it.
        model.closePopup();
        inject<core::sound::models::SoundModel>().saveData();
        inject<core::notification::models::LocalNotificationModel>().saveData();
        // Each mapping made on OPEN has its counterpart here; a view added to one branch needs
        // adding to the other.
        commandMap().unmapEvent<ConfigCommand>(ConfigEvent::CLOSE);
        mediatorMap().unmapView<views::ConfigView>();
        mediatorMap().unmapView<views::BgmVolumeGaugeView>();
        mediatorMap().unmapView<views::SeVolumeGaugeView>();
        mediatorMap().unmapView<views::LocalNotificationView>();
        mediatorMap().unmapView<views::OfficialLinkView>();
    }
}

}  // namespace popup::config::controllers
