#pragma once

#include <cstdint>
#include <memory>

#include "core/BaseView.h"
#include "platform/time/Timeline.h"
#include "scenes/home/views/TutorialArrow.h"

namespace common::ui {
class ImageNumber2;
}
namespace platform {
class SliceImage;
}

namespace scenes::home::views {

// The home menu along the bottom of the screen: the expedition button with the gate's cool-down in a
// balloon above it, and the book button with an attention icon when an achievement reward waits.
class MenuView final : public core::BaseView {
  public:
    static constexpr float ADVENTURE_X = 24, BOOK_X = 326, BUTTON_Y = 0;

    MenuView();

    void lockAdventureButton();
    void lockBookButton();
    void unlockAdventureButton();
    void unlockBookButton();
    // The remaining gate cool-down in milliseconds as minutes and seconds; at 0 or below the balloon goes
    // for the rest of this view's life. The digits are re-cut only when their value changes.
    void updateCountdown(std::int64_t ms);
    // Points the tutorial's arrow at a button; the bobbing is for the display clock.
    platform::Timeline showArrow(const platform::SliceImage& target);
    void hideArrow();

    const std::shared_ptr<platform::SliceImage>& adventureButton() const { return _adventureButton; }
    const std::shared_ptr<platform::SliceImage>& bookButton() const { return _bookButton; }
    const std::shared_ptr<platform::SliceImage>& bookAttentionIcon() const { return _attentionIcon; }
    const std::shared_ptr<platform::SliceImage>& balloon() const { return _balloon; }
    common::ui::ImageNumber2& minutes() const { return *_minutes; }
    common::ui::ImageNumber2& seconds() const { return *_seconds; }
    const TutorialArrow& arrow() const { return _arrow; }

  private:
    void setFace(platform::SliceImage& button, const char* region, bool touchable);

    std::shared_ptr<platform::SliceImage> _adventureButton;
    std::shared_ptr<platform::SliceImage> _bookButton;
    std::shared_ptr<platform::SliceImage> _attentionIcon;
    std::shared_ptr<platform::SliceImage> _balloon;
    std::shared_ptr<common::ui::ImageNumber2> _minutes;
    std::shared_ptr<common::ui::ImageNumber2> _seconds;
    TutorialArrow _arrow;
    std::int64_t _shownMinutes = -1;
    std::int64_t _shownSeconds = -1;
    bool _isCountdownOver = false;
};

}  // namespace scenes::home::views
