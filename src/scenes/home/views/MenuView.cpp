/*
 * Lays out the two menu buttons, the countdown balloon and the attention icon, and changes their
 * look on the mediator's orders. Locking and unlocking swap a button's picture and its touches
 * together. The countdown remembers the values last drawn and, once it has run out, ignores later
 * updates. The arrow is a helper that adds its image to this view when shown.
 */
#include "scenes/home/views/MenuView.h"

#include "common/ui/ImageNumber2.h"
#include "common/util/AtlasImage.h"
#include "common/util/CentredImage.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"

namespace scenes::home::views {

namespace {
const core::texture::TextureFactory& home() {
    return core::texture::TextureFactory::getInstance("home");
}

// The arrow's tip starts 60 px above the button's top; with its drop of 30 px it stops 30 px short
// of the button.
constexpr float ARROW_TOP = -60, BALLOON_GAP = 6, NUMBER_INSET_X = 14, NUMBER_INSET_Y = 12;
constexpr int DIGITS = 2, CELL_W = 24, CELL_H = 28, RANGE = 20;
}  // namespace

MenuView::MenuView()
    : _adventureButton(common::util::AtlasImage::make(home(), "btn_adventure")),
      _bookButton(common::util::AtlasImage::make(home(), "btn_book")),
      _attentionIcon(common::util::centredImage(home(), "icon_attention")),
      _balloon(common::util::AtlasImage::make(home(), "balloon_countdown")),
      _minutes(std::make_shared<common::ui::ImageNumber2>("home", "digit_countdown", DIGITS, CELL_W, CELL_H,
                                                          RANGE, 0)),
      _seconds(std::make_shared<common::ui::ImageNumber2>("home", "digit_countdown", DIGITS, CELL_W, CELL_H,
                                                          RANGE, 0)),
      _arrow(common()) {
    _adventureButton->setPosition(ADVENTURE_X, BUTTON_Y);
    _bookButton->setPosition(BOOK_X, BUTTON_Y);
    addChild(_adventureButton);
    addChild(_bookButton);

    const float bookRight = BOOK_X + _bookButton->region().width;
    // The icon is placed by its centre, so this offset puts its right edge on the book button's: a
    // 20 px region is drawn 40 px wide, and half of that is 20 again.
    const float iconHalf = _attentionIcon->region().width;  // half the icon at its scale of 2
    _attentionIcon->setPosition(bookRight - iconHalf, BUTTON_Y + iconHalf);
    _attentionIcon->setScale(2);
    // It lies over the book button and must not take the button's taps.
    _attentionIcon->setTouchable(false);
    _attentionIcon->setVisible(false);
    addChild(_attentionIcon);

    const platform::Rect& balloon = _balloon->region();
    // Centred over the expedition button, 6 px above it. The numbers are siblings of the balloon,
    // not its children, so they are placed from its position and have to be hidden separately.
    _balloon->setPosition(ADVENTURE_X + (_adventureButton->region().width - balloon.width) / 2,
                          BUTTON_Y - balloon.height - BALLOON_GAP);
    _minutes->setPosition(_balloon->x() + NUMBER_INSET_X, _balloon->y() + NUMBER_INSET_Y);
    // Leaves RANGE + CELL_W = 20 + 24 = 44 px for the two digits, then the same inset as on the
    // left.
    _seconds->setPosition(_balloon->x() + balloon.width - NUMBER_INSET_X - RANGE - CELL_W,
                          _balloon->y() + NUMBER_INSET_Y);
    _balloon->setTouchable(false);
    _minutes->setTouchable(false);
    _seconds->setTouchable(false);
    addChild(_balloon);
    addChild(_minutes);
    addChild(_seconds);
}

void MenuView::setFace(platform::SliceImage& button, const char* region, bool touchable) {
    button.slice(home().getRegion(region));
    button.setTouchable(touchable);
}

void MenuView::lockAdventureButton() {
    setFace(*_adventureButton, "btn_adventure_gray", false);
}
void MenuView::lockBookButton() {
    setFace(*_bookButton, "btn_book_gray", false);
}
void MenuView::unlockAdventureButton() {
    setFace(*_adventureButton, "btn_adventure", true);
}
void MenuView::unlockBookButton() {
    setFace(*_bookButton, "btn_book", true);
}

void MenuView::updateCountdown(std::int64_t ms) {
    // The end is final: a later positive value does not bring the balloon back.
    if (_isCountdownOver) return;
    if (ms <= 0) {
        _isCountdownOver = true;
        _balloon->setVisible(false);
        _minutes->setVisible(false);
        _seconds->setVisible(false);
        return;
    }
    // 754321 ms gives 12 minutes and 34 seconds. Below one second both are 0, yet the balloon
    // stays until ms reaches 0.
    const std::int64_t minutes = ms / 60000, seconds = ms / 1000 % 60;
    // The -1 start values make the first call draw both numbers. Minutes are cut to two digits, so
    // 125 would show as 25.
    if (minutes != _shownMinutes) _minutes->update(static_cast<int>(minutes % 100), true);
    if (seconds != _shownSeconds) _seconds->update(static_cast<int>(seconds), true);
    _shownMinutes = minutes;
    _shownSeconds = seconds;
}

platform::Timeline MenuView::showArrow(const platform::SliceImage& target) {
    return _arrow.show(*this, target.x() + target.region().width / 2, target.y() + ARROW_TOP);
}

void MenuView::hideArrow() {
    _arrow.hide();
}

}  // namespace scenes::home::views
