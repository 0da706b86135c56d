/*
 * Passes the EXP record of UserModel to the view, once at registration and again on each EXP
 * refresh.
 */
#include "common/header/views/ExpMediator.h"

#include "events/RefreshEvent.h"
#include "models/UserModel.h"

namespace common::header::views {

void ExpMediator::onRegister() {
    update();
    addContextListener(::events::RefreshEvent::EXP, [this](const framework::Event&) { update(); });
}

void ExpMediator::update() {
    view().update(inject<::models::UserModel>().exp());
}

}  // namespace common::header::views
