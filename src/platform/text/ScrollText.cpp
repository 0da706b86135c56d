#include "platform/text/ScrollText.h"

namespace platform {

namespace {
// Tall enough for any text the game shows; the field is shrunk to its lines after each change.
constexpr float UNBOUNDED_HEIGHT = 1.0e6f;
}  // namespace

ScrollText::ScrollText(float width, float height, std::string fontId, float fontSize, std::uint32_t rgb)
    : ScrollContainer(width, height),
      _field(std::make_shared<TextField>(width, UNBOUNDED_HEIGHT, "", std::move(fontId), fontSize, rgb)) {
    content().addChild(_field);
}

void ScrollText::setText(std::string text) {
    _field->resize(viewWidth(), UNBOUNDED_HEIGHT);
    _field->setText(std::move(text));
    _field->resize(viewWidth(), _field->linesHeight());
    updateLayout();
    setScrollY(0);
}

}  // namespace platform
