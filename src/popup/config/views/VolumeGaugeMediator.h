#pragma once

#include "core/BaseMediator.h"
#include "core/sound/models/SoundModel.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "popup/config/views/VolumeGaugeView.h"

namespace popup::config::views {

// Shows a gauge's volume when the window opens; a finger that begins on the gauge sets the volume from
// where it is, also when it slides beyond the gauge's ends, and the change is heard on the next sound.
// Nothing is written here: the volume is stored when the window closes.
template <class GaugeView, double (core::sound::models::SoundModel::*volume)() const,
          void (core::sound::models::SoundModel::*changeVolume)(double)>
class VolumeGaugeMediator : public core::BaseMediator<GaugeView> {
  public:
    void onRegister() override {
        auto& sound = this->template inject<core::sound::models::SoundModel>();
        this->view().update(VolumeGaugeView::barsFor((sound.*volume)()));
        this->view().touchArea().addTouchListener([this, &sound](platform::TouchEvent& touch) {
            if (touch.phase() == platform::TouchPhase::Ended) return;
            const double chosen = VolumeGaugeView::volumeAt(touch.getLocation(&this->view()).x);
            this->view().update(VolumeGaugeView::barsFor(chosen));
            (sound.*changeVolume)(chosen);
        });
    }
    void onRemove() override { this->view().dispose(); }
};

}  // namespace popup::config::views
