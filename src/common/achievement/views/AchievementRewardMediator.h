#pragma once

#include "common/achievement/views/AchievementRewardView.h"
#include "core/BaseMediator.h"
#include "platform/time/TweenHandle.h"

namespace common::achievement::views {

// Pops the reward in over a quarter second, holds it a second, fades it out and removes it.
class AchievementRewardMediator final : public core::BaseMediator<AchievementRewardView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    platform::TweenHandle _animation;
};

}  // namespace common::achievement::views
