#pragma once

#include "popup/config/views/VolumeGaugeView.h"

namespace popup::config::views {

// The sound-effect volume gauge.
class SeVolumeGaugeView final : public VolumeGaugeView {
  public:
    SeVolumeGaugeView() : VolumeGaugeView("SE") {}
};

}  // namespace popup::config::views
