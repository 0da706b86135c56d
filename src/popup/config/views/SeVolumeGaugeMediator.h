#pragma once

#include "popup/config/views/SeVolumeGaugeView.h"
#include "popup/config/views/VolumeGaugeMediator.h"

namespace popup::config::views {

// The sound-effect volume's gauge: effects started later play at a new volume.
class SeVolumeGaugeMediator final
    : public VolumeGaugeMediator<SeVolumeGaugeView, &core::sound::models::SoundModel::masterVolumeSE,
                                 &core::sound::models::SoundModel::changeVolumeSE> {};

}  // namespace popup::config::views
