#pragma once

#include "core/BaseMediator.h"
#include "platform/time/Timeline.h"
#include "scenes/story/views/StoryFieldView.h"

namespace models::data {
struct TutorialData;
}

namespace scenes::story::views {

// Stages the story field on the game tick: the hero's run-in, the camera pan, the fight and the boss's
// defeat, one timeline per phase; changes the backdrop when a script asks for it; freezes on a skip.
class StoryFieldMediator final : public core::BaseMediator<StoryFieldView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void startRunIn();
    void startCameraPan();
    void startFight();
    void changeArea(const ::models::data::TutorialData& line);

    platform::Timeline _timeline;
    bool _paused = false;
};

}  // namespace scenes::story::views
