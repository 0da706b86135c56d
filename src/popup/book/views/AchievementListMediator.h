#pragma once

#include "core/BaseMediator.h"
#include "popup/book/views/AchievementListView.h"

namespace popup::book::views {

// Fills the achievement list when it is shown, and again after every claim, so that the claimed row
// moves to the end.
class AchievementListMediator final : public core::BaseMediator<AchievementListView> {
  public:
    void onRegister() override;
    void onRemove() override { view().dispose(); }

  private:
    void fill();
};

}  // namespace popup::book::views
