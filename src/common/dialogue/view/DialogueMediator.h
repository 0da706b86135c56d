#pragma once

#include "common/dialogue/view/DialogueView.h"
#include "core/BaseMediator.h"
#include "platform/time/TweenHandle.h"

namespace common::dialogue::view {

// Pops the dialogue in and runs the function of the button that a touch ends on. The dialogue closes
// only when a button's function asks for it.
class DialogueMediator final : public core::BaseMediator<DialogueView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void onButtonTouch(platform::TouchEvent& event);

    platform::TweenHandle _popIn;
};

}  // namespace common::dialogue::view
