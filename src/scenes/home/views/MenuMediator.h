#pragma once

#include <memory>

#include "core/BaseMediator.h"
#include "platform/time/Timeline.h"
#include "platform/time/TweenHandle.h"
#include "scenes/home/views/MenuView.h"

namespace platform {
class TextField;
}

namespace scenes::home::views {

// The home menu: the expedition button opens the gate (or, while the gate cools down, a dialogue that
// counts the wait down), the book button opens the book. Both stay locked until the home tutorial is
// through, and follow the home screen's gating around attacks.
class MenuMediator final : public core::BaseMediator<MenuView> {
  public:
    static inline const char* const UNLOCK_TUTORIAL = "stage01_201";

    void onRegister() override;
    void onRemove() override;

    // The wait dialogue's line, or null while the dialogue is closed.
    const std::shared_ptr<platform::TextField>& waitText() const { return _waitText; }

  private:
    void setButtonsTouchable(bool touchable);
    void onTutorialComplete(const std::string& id);
    void showAttentionIcon();
    void onAdventureTap();
    void openWaitDialogue();
    void updateWaitText();

    platform::TweenHandle _arrowTween;
    platform::TweenHandle _attentionTween;
    std::shared_ptr<platform::TextField> _waitText;
    std::int64_t _shownWaitSeconds = -1;
};

}  // namespace scenes::home::views
