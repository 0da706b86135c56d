#pragma once

#include "core/BaseMediator.h"
#include "scenes/adventure/views/ResultView.h"

namespace scenes::adventure::views {

// Lists the expedition's catch in the result window; its close button takes the player home, once.
class ResultMediator final : public core::BaseMediator<ResultView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    bool _closed = false;
};

}  // namespace scenes::adventure::views
