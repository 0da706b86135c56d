/*
 * Builds and redraws the fever button: a face with the cross and count laid over it. Touchability
 * and face are set apart, so a disabled button can still show the normal face; the caller must set
 * both, and the count by its own call.
 */
#include "scenes/home/views/FeverButtonView.h"

#include "common/ui/ImageNumber2.h"
#include "common/util/AtlasImage.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"

namespace scenes::home::views {

namespace {
const core::texture::TextureFactory& home() {
    return core::texture::TextureFactory::getInstance("home");
}

constexpr float CROSS_X = 44, CROSS_Y = 114, STOCK_GAP = 4;
constexpr float ARROW_ABOVE = -20;
constexpr int DIGITS = 2, CELL_W = 22, CELL_H = 26, RANGE = 18;
}  // namespace

FeverButtonView::FeverButtonView()
    : _button(common::util::AtlasImage::make(home(), "fever_gray")),
      _cross(common::util::AtlasImage::make(home(), "meat_cross")),
      _stock(
          std::make_shared<common::ui::ImageNumber2>("home", "digit_meat", DIGITS, CELL_W, CELL_H, RANGE, 0)),
      _arrow(common()) {
    setPosition(X, Y);
    addChild(_button);
    _cross->setPosition(CROSS_X, CROSS_Y);
    // Cross and count take no touches, so a tap on them reaches the button beneath.
    _cross->setTouchable(false);
    addChild(_cross);
    _stock->setPosition(CROSS_X + _cross->region().width + STOCK_GAP, CROSS_Y - 1);
    _stock->setTouchable(false);
    addChild(_stock);
}

void FeverButtonView::enableButton() {
    _button->setTouchable(true);
}
void FeverButtonView::disableButton() {
    _button->setTouchable(false);
}

void FeverButtonView::updateButton(int stock, bool isReadyRewardedVideo) {
    // Stock wins over the video: 2 items with a video ready give the normal face, 0 items the
    // bonus one.
    const bool bonus = stock <= 0 && isReadyRewardedVideo;
    _button->slice(home().getRegion(stock > 0 ? "fever_normal" : bonus ? "fever_bonus" : "fever_gray"));
    _cross->setVisible(!bonus);
    _stock->setVisible(!bonus);
}

void FeverButtonView::updateStockText(int count) {
    _stock->update(count);
}

// Returns the timeline for the caller to run. A target at 0, 0 and 120 px wide gets the arrow at
// 60, -20.
platform::Timeline FeverButtonView::showArrow(const platform::SliceImage& target) {
    // The arrow lies in this view, so the target's own position is in the same space.
    return _arrow.show(*this, target.x() + target.region().width / 2, target.y() + ARROW_ABOVE);
}

void FeverButtonView::hideArrow() {
    _arrow.hide();
}

}  // namespace scenes::home::views
