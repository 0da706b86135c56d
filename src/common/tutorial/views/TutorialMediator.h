#pragma once

#include <cstdint>

#include "common/tutorial/views/TutorialView.h"
#include "common/util/TypedText.h"
#include "core/BaseMediator.h"
#include "framework/EventBus.h"

namespace common::tutorial::views {

// Types the current line one UTF-16 unit per game tick, completes it on a tap, and on the next tap
// advances the script or closes the overlay.
class TutorialMediator final : public core::BaseMediator<TutorialView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void beginLine();
    void onTick();
    void onTouchEnded();
    void startTyping();
    void stopTyping();
    bool isNewest() const;

    util::TypedText _typed;
    std::uint64_t _runId = 0;
    framework::EventBus::ListenerId _tickListener = 0;
};

}  // namespace common::tutorial::views
