#pragma once

#include "popup/config/views/BgmVolumeGaugeView.h"
#include "popup/config/views/VolumeGaugeMediator.h"

namespace popup::config::views {

// The music volume's gauge: the music playing takes a new volume at once.
class BgmVolumeGaugeMediator final
    : public VolumeGaugeMediator<BgmVolumeGaugeView, &core::sound::models::SoundModel::masterVolumeBGM,
                                 &core::sound::models::SoundModel::changeVolumeBGM> {};

}  // namespace popup::config::views
