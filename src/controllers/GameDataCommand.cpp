#include "controllers/GameDataCommand.h"

#include "common/achievement/models/AchievementModel.h"
#include "core/notification/models/LocalNotificationModel.h"
#include "core/sound/models/SoundModel.h"
#include "events/GameDataEvent.h"
#include "models/UserModel.h"
#include "platform/store/LocalStoreProvider.h"
#include "popup/book/models/BookModel.h"
#include "scenes/cage/models/CageModel.h"
#include "scenes/home/models/HomeModel.h"

namespace controllers {

void GameDataCommand::execute() {
    if (event().type() != events::GameDataEvent::SAVE) return;
    // One state: gold spent and the cage it paid for are never saved apart, even if the game is killed.
    // The commit also carries every store flushed since the last one (script flags, settings).
    auto& stores = inject<platform::LocalStoreProvider>();
    stores.beginCommit();
    // Before the load, the models hold defaults that would overwrite the stored state.
    if (inject<::models::UserModel>().isSaveDataLoaded()) saveModels();
    stores.endCommit();
}

void GameDataCommand::saveModels() {
    inject<::models::UserModel>().saveData();
    inject<scenes::home::models::HomeModel>().saveData();
    inject<scenes::cage::models::CageModel>().saveData();
    inject<popup::book::models::BookModel>().saveData();
    inject<common::achievement::models::AchievementModel>().saveData();
    inject<core::sound::models::SoundModel>().saveData();
    inject<core::notification::models::LocalNotificationModel>().saveData();
}

}  // namespace controllers
