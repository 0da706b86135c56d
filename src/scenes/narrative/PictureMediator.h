#pragma once

#include "common/footer/events/FooterEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "core/BaseMediator.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "scenes/narrative/PictureView.h"

namespace scenes::narrative {

// The root of a picture scene: shows the scene's still, and finalizes the scene when it is removed.
// Model is the scene's PictureModel; SceneEvent its INIT and FINALIZE.
template <class SceneEvent, class Model>
class PictureMediator : public core::BaseMediator<PictureView> {
  public:
    void onRegister() override {
        using common::indicator::events::IndicatorEvent;
        const auto& model = inject<Model>();
        if (model.story().takesOffBars) {
            dispatch(common::header::events::HeaderEvent(common::header::events::HeaderEvent::HIDE));
            dispatch(common::footer::events::FooterEvent(common::footer::events::FooterEvent::HIDE));
            dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
            using core::sound::events::SoundPlayEvent;
            dispatch(SoundPlayEvent(SoundPlayEvent::BGM, core::sound::SoundConst::BGM_OPENING));
            view().startFieldPhase(model.area());
        } else {
            view().startFieldPhase(model.area());
            dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
        }
    }
    void onRemove() override {
        view().dispose();
        dispatch(SceneEvent(SceneEvent::FINALIZE));
    }
};

}  // namespace scenes::narrative
