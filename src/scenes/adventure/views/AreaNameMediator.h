#pragma once

#include "core/BaseMediator.h"
#include "platform/time/Timeline.h"
#include "scenes/adventure/views/AreaNameView.h"

namespace scenes::adventure::views {

// Plays the area-name plate on game ticks: it rises into view, stays 2 s, rises on as it fades, then
// leaves.
class AreaNameMediator final : public core::BaseMediator<AreaNameView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    platform::Timeline _timeline;
};

}  // namespace scenes::adventure::views
