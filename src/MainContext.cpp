#include "MainContext.h"

#include "controllers/StartupCommand.h"
#include "core/notification/controllers/LocalNotificationCommand.h"
#include "core/notification/events/LocalNotificationEvent.h"
#include "core/notification/models/LocalNotificationModel.h"

MainContext::MainContext(std::shared_ptr<platform::DisplayObjectContainer> contextView,
                         platform::Stage& stage)
    : Context(std::move(contextView), stage) {}

void MainContext::startup() {
    commandMap().mapEvent<controllers::StartupCommand, framework::BasicEvent>(STARTUP_COMPLETE, true);
    setupCommonMapping();
    setupSoundMapping();
    setupAdvertMapping();
    setupTutorialMapping();
    setupAchievementMapping();
    setupNotificationMapping();
    setupSceneMapping();
    setupPopupMapping();
    setupBookMapping();
    setupDataModelMapping();
    Context::startup();
}

// Overlays (indicator, dialogue, alert), the bars, the resource commands and the game-wide selections.
void MainContext::setupCommonMapping() {}

void MainContext::setupSoundMapping() {}

// The advert model on every system; its commands only where DeviceUtil::isSmartPhone().
void MainContext::setupAdvertMapping() {}

void MainContext::setupTutorialMapping() {}

void MainContext::setupAchievementMapping() {}

void MainContext::setupNotificationMapping() {
    using core::notification::controllers::LocalNotificationCommand;
    using core::notification::events::LocalNotificationEvent;
    injector().mapSingleton<core::notification::models::LocalNotificationModel>();
    for (const auto type : {LocalNotificationEvent::ACTIVATE, LocalNotificationEvent::DEACTIVATE,
                            LocalNotificationEvent::CONFIRM, LocalNotificationEvent::REGISTER,
                            LocalNotificationEvent::CANCEL}) {
        commandMap().mapEvent<LocalNotificationCommand, LocalNotificationEvent>(type);
    }
}

// First the scene singletons, then the INIT command of every scene.
void MainContext::setupSceneMapping() {}

// The OPEN command of every popup.
void MainContext::setupPopupMapping() {}

void MainContext::setupBookMapping() {}

// The master-data models.
void MainContext::setupDataModelMapping() {}
