#pragma once

#include "popup/book/views/AchievementListItemView.h"
#include "popup/book/views/BaseListItemMediator.h"

namespace popup::book::views {

// Shows a row's state (reward waiting, taken, or the progress toward it) and claims a waiting reward
// on a tap; a fever-item reward beyond the most the player can hold is refused.
class AchievementListItemMediator final : public BaseListItemMediator<AchievementListItemView> {
  public:
    void onRegister() override;

  protected:
    void processTouch() override;
};

}  // namespace popup::book::views
