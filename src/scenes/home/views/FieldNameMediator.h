#pragma once

#include "scenes/home/views/FieldNameView.h"
#include "scenes/home/views/OverlayMediator.h"

namespace scenes::home::views {

// The field-name banner rises into place as it fades in, stays for two seconds of ticks, then rises on
// as it fades out and is gone.
class FieldNameMediator final : public OverlayMediator<FieldNameView> {
  public:
    static constexpr int HOLD_TICKS = 120;

  protected:
    platform::Timeline animation() override;
};

}  // namespace scenes::home::views
