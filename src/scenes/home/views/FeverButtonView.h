#pragma once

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

// The fever button above the menu's right end: its face tells whether a fever item is in stock, a
// rewarded video is on offer, or neither; a cross and the stock lie on it.
class FeverButtonView final : public core::BaseView {
  public:
    static constexpr float X = 474, Y = 626;

    FeverButtonView();

    void enableButton();
    void disableButton();
    // Items in stock: the normal face; none and a video on offer: the bonus face without the stock;
    // otherwise the gray face.
    void updateButton(int stock, bool isReadyRewardedVideo);
    void updateStockText(int count);
    platform::Timeline showArrow(const platform::SliceImage& target);
    void hideArrow();

    const std::shared_ptr<platform::SliceImage>& button() const { return _button; }
    const std::shared_ptr<platform::SliceImage>& cross() const { return _cross; }
    common::ui::ImageNumber2& stockNumber() const { return *_stock; }
    const TutorialArrow& arrow() const { return _arrow; }

  private:
    std::shared_ptr<platform::SliceImage> _button;
    std::shared_ptr<platform::SliceImage> _cross;
    std::shared_ptr<common::ui::ImageNumber2> _stock;
    TutorialArrow _arrow;
};

}  // namespace scenes::home::views
