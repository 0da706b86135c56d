#include "MainContext.h"

MainContext::MainContext(std::shared_ptr<platform::DisplayObjectContainer> contextView,
                         platform::Stage& stage)
    : Context(std::move(contextView), stage) {}

void MainContext::startup() {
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

void MainContext::setupNotificationMapping() {}

// First the scene singletons, then the INIT command of every scene.
void MainContext::setupSceneMapping() {}

// The OPEN command of every popup.
void MainContext::setupPopupMapping() {}

void MainContext::setupBookMapping() {}

// The master-data models.
void MainContext::setupDataModelMapping() {}
