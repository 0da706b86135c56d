#pragma once

#include "core/scene/SceneConst.h"
#include "scenes/interlude/events/InterludeEvent.h"
#include "scenes/interlude/events/InterludeMessageEvent.h"
#include "scenes/narrative/CaptionMediator.h"

namespace scenes::interlude::views {

// The interlude's screen: goes home when its captions are over. Its music is whatever was playing.
class InterludeMediator final
    : public narrative::CaptionMediator<events::InterludeEvent, events::InterludeMessageEvent> {
  protected:
    // Never reached: the button is never shown.
    void onSkip() override { leave(core::scene::SceneConst::HOME); }
    void onChainEnd() override { leave(core::scene::SceneConst::HOME); }
};

}  // namespace scenes::interlude::views
