#pragma once

#include <string>

#include "common/indicator/events/IndicatorEvent.h"
#include "core/BaseMediator.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TouchEvent.h"
#include "scenes/narrative/CaptionView.h"

namespace scenes::narrative {

// The root of a caption scene: starts the captions, and leads on when they are over or when the skip
// button is tapped. A visit leaves once: after the first request for the next scene, neither the skip
// button nor the end of the captions does anything more.
template <class SceneEvent, class MessageEvent>
class CaptionMediator : public core::BaseMediator<CaptionView> {
  public:
    void onRegister() override {
        view().startMessagePhase();
        view().skipButton()->addTouchListener([this](platform::TouchEvent& touch) {
            if (touch.phase() == platform::TouchPhase::Ended && !_leaving) onSkip();
        });
        addContextListener(MessageEvent::COMPLETE, [this](const framework::Event&) {
            if (!_leaving) onChainEnd();
        });
        onShown();
        using common::indicator::events::IndicatorEvent;
        dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
    }
    void onRemove() override {
        view().skipButton()->removeTouchListeners();
        view().dispose();
        dispatch(SceneEvent(SceneEvent::FINALIZE));
    }

  protected:
    // The scene's own first steps, once the captions have begun.
    virtual void onShown() {}
    virtual void onSkip() = 0;
    virtual void onChainEnd() = 0;

    void leave(const std::string& scene) {
        if (_leaving) return;
        _leaving = true;
        using core::scene::events::SceneChangeEvent;
        dispatch(SceneChangeEvent(SceneChangeEvent::START, scene));
    }

  private:
    bool _leaving = false;
};

}  // namespace scenes::narrative
