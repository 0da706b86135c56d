#pragma once

#include <memory>

#include "framework/Context.h"

// The application context. `startup` maps every context-wide singleton, every event type a global
// command answers and every view class that gets a mediator, group by group in a fixed order, and then
// starts the context, which sends "startupComplete". Each feature adds its rows to its own group.
class MainContext : public framework::Context {
  public:
    MainContext(std::shared_ptr<platform::DisplayObjectContainer> contextView, platform::Stage& stage);

    void startup();

  private:
    void setupCommonMapping();
    void setupSoundMapping();
    void setupAdvertMapping();
    void setupTutorialMapping();
    void setupAchievementMapping();
    void setupNotificationMapping();
    void setupSceneMapping();
    void setupHomeModelMapping();
    void setupStoryMapping();
    void setupEvolutionMapping();
    void setupAdventureMapping();
    void setupPopupMapping();
    void setupBookMapping();
    void setupDataModelMapping();
};
