/*
 * Passes the request to whichever GameDataProxy TitleCommand::init mapped for this device.
 */
#include "scenes/title/controllers/GameDataRequestCommand.h"

#include "scenes/title/services/GameDataProxy.h"

namespace scenes::title::controllers {

void GameDataRequestCommand::execute() {
    inject<services::GameDataProxy>().login();
}

}  // namespace scenes::title::controllers
