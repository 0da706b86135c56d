/*
 * Fills the achievement list on registration and rebuilds it whenever a reward update arrives. Old
 * rows are cleared before the new ones are created, and those read their state afresh from the
 * achievement model.
 */
#include "popup/book/views/AchievementListMediator.h"

#include "common/achievement/events/AchievementRewardEvent.h"
#include "common/achievement/models/AchievementModel.h"

namespace popup::book::views {

void AchievementListMediator::onRegister() {
    using common::achievement::events::AchievementRewardEvent;
    addContextListener(AchievementRewardEvent::UPDATE, [this](const framework::Event&) {
        view().clearList();
        fill();
    });
    fill();
}

void AchievementListMediator::fill() {
    view().createList(inject<common::achievement::models::AchievementModel>().achievementList());
}

}  // namespace popup::book::views
