/*
 * Holds two text fields that differ only in their x position and treats them as one: whatever is
 * added or changed goes to both, since a differing copy would show as a ghost behind the other.
 */
#include "common/header/views/BoldText.h"

namespace common::header::views {

namespace {

// Both copies are made here, so font, alignment and smoothing stay equal. Word wrap is off to keep
// the text on one line.
platform::TextFieldPtr makeCopy(float x, float y, float width, float height, std::uint32_t rgb,
                                const std::string& text) {
    auto field = std::make_shared<platform::TextField>(width, height, text, "DotGothic24", 0, rgb);
    field->setHAlign(platform::HAlign::Right);
    field->setVAlign(platform::VAlign::Top);
    field->setWordWrap(false);
    field->setSmoothing(platform::Smoothing::Nearest);
    field->setPosition(x, y);
    return field;
}

}  // namespace

BoldText::BoldText(float x, float y, float width, float height, std::uint32_t rgb, const std::string& text)
    : _first(makeCopy(x, y, width, height, rgb, text)),
      _second(makeCopy(x + OFFSET, y, width, height, rgb, text)) {}

void BoldText::addTo(platform::DisplayObjectContainer& layer) const {
    layer.addChild(_first);
    layer.addChild(_second);
}

void BoldText::setText(const std::string& text) {
    _first->setText(text);
    _second->setText(text);
}

}  // namespace common::header::views
