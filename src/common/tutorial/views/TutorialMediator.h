#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/tutorial/views/TutorialView.h"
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
    void showTyped(std::size_t units);
    void startTyping();
    void stopTyping();
    bool isNewest() const;

    std::size_t _shownUnits = 0;
    // Byte length of the message after each UTF-16 unit; a unit inside a surrogate pair ends where the
    // whole character ends, so a character is never cut.
    std::vector<std::size_t> _unitEnds;
    std::string _shown;
    std::uint64_t _runId = 0;
    framework::EventBus::ListenerId _tickListener = 0;
};

}  // namespace common::tutorial::views
