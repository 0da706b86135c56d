#pragma once

#include "core/BaseMediator.h"
#include "platform/time/Timeline.h"
#include "scenes/home/views/EnemyWaitingView.h"

namespace scenes::home::views {

// Shows the waiting mark when the field has run empty and hides it when monsters come back; the mark
// turns a degree every tick for the whole visit, shown or not.
class EnemyWaitingMediator final : public core::BaseMediator<EnemyWaitingView> {
  public:
    void onRegister() override;
    void onRemove() override;

    bool isWaiting() const { return _isWaiting; }

  private:
    void show();
    void hide();

    bool _isWaiting = false;
    platform::Timeline _tween;
};

}  // namespace scenes::home::views
