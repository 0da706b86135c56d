#pragma once

#include <string>

#include "platform/display/ScrollContainer.h"
#include "platform/text/TextField.h"

namespace platform {

// A text longer than its box, in a scroll container: the text field is as wide as the box and as
// tall as its lines.
class ScrollText : public ScrollContainer {
  public:
    ScrollText(float width, float height, std::string fontId, float fontSize = 0,
               std::uint32_t rgb = 0xFFFFFF);

    void setText(std::string text);
    const std::string& text() const { return _field->text(); }
    TextField& textField() { return *_field; }

  private:
    std::shared_ptr<TextField> _field;
};

}  // namespace platform
