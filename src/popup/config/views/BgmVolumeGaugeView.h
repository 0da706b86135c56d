#pragma once

#include "popup/config/views/VolumeGaugeView.h"

namespace popup::config::views {

// The music volume gauge.
class BgmVolumeGaugeView final : public VolumeGaugeView {
  public:
    BgmVolumeGaugeView() : VolumeGaugeView("BGM") {}
};

}  // namespace popup::config::views
