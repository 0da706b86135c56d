/*
 * Passes the gold amount of UserModel to the view, once at registration and again on each gold
 * refresh.
 */
#include "common/header/views/GoldMediator.h"

#include "events/RefreshEvent.h"
#include "models/UserModel.h"

namespace common::header::views {

void GoldMediator::onRegister() {
    update();
    addContextListener(::events::RefreshEvent::GOLD, [this](const framework::Event&) { update(); });
}

void GoldMediator::update() {
    view().update(inject<::models::UserModel>().gold());
}

}  // namespace common::header::views
