#pragma once

#include "core/BaseMediator.h"
#include "framework/EventBus.h"
#include "scenes/cage/views/CageFieldView.h"

namespace scenes::cage::views {

// Steps the cage field once per game tick and redraws it; passes touches that begin on the field on as
// swipes, and shows and hides the monsters' balloons as the field model says.
class CageFieldMediator final : public core::BaseMediator<CageFieldView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void onTouch(platform::Point finger);
    void onCreateMonster();
    void onRemoveMonster();
    void onUpdateGameLoop();
    void onPauseGameLoop();
    void onResumeGameLoop();

    framework::EventBus::ListenerId _updateListener = 0;
};

}  // namespace scenes::cage::views
