/*
 * Puts a bold gold number into the text layer handed in by the caller; it reads "0" until the
 * first update() and then shows the value as plain digits.
 */
#include "common/header/views/GoldView.h"

#include <string>

namespace common::header::views {

namespace {

constexpr float GOLD_X = 440, GOLD_Y = 40, GOLD_WIDTH = 100, GOLD_HEIGHT = 28;
constexpr std::uint32_t PALE_YELLOW = 0xFFF4A0;

}  // namespace

GoldView::GoldView(platform::DisplayObjectContainer& textLayer)
    : _goldText(GOLD_X, GOLD_Y, GOLD_WIDTH, GOLD_HEIGHT, PALE_YELLOW, "0") {
    _goldText.addTo(textLayer);
}

void GoldView::update(std::int64_t value) {
    _goldText.setText(std::to_string(value));
}

}  // namespace common::header::views
