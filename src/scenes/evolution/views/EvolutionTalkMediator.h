#pragma once

#include "common/util/TypedText.h"
#include "core/BaseMediator.h"
#include "framework/EventBus.h"
#include "scenes/evolution/views/EvolutionTalkView.h"

namespace scenes::evolution::views {

// Types the model's current line into the talk window one UTF-16 unit per game tick. A touch shows a
// typing line whole; on a finished line it asks for the next line or, on the talk's last line, reports
// the talk's end and closes the window.
class EvolutionTalkMediator final : public core::BaseMediator<EvolutionTalkView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void beginLine();
    void onTouchBegan();
    void startTyping();
    void stopTyping();

    // The shown part of the line; its unit count is how far the line has been typed.
    common::util::TypedText _typed;
    framework::EventBus::ListenerId _tickListener = 0;
};

}  // namespace scenes::evolution::views
