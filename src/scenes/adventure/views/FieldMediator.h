#pragma once

#include <memory>

#include "core/BaseMediator.h"
#include "platform/time/TweenHandle.h"
#include "scenes/adventure/views/FieldView.h"

namespace scenes::adventure::views {

class ResultView;

// Steps the expedition's run once per game tick and keeps the field view's images in step with it; at
// the treasure drop shows the clear picture and plays the clear jingle, and once the hero has walked off
// pops in the result window.
class FieldMediator final : public core::BaseMediator<FieldView> {
  public:
    static constexpr double RESULT_POP_IN_SECONDS = 0.2;
    static constexpr float RESULT_START_SCALE = 1.5f;

    void onRegister() override;
    void onRemove() override;

  private:
    void update();
    void drop();
    void showResult();
    void resultShown(ResultView& result);

    platform::TweenHandle _popIn;
    // Dropped with the mediator, so that the walk-off's end, which the run's model calls, no longer
    // reaches a mediator that has gone.
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace scenes::adventure::views
