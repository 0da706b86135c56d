#pragma once

#include <cstdint>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace common::header::views {

// A right-aligned line of the header drawn twice, the second copy 2 pixels to the right of the first,
// which makes the thin bitmap font look bold.
class BoldText {
  public:
    static constexpr float OFFSET = 2;

    BoldText(float x, float y, float width, float height, std::uint32_t rgb, const std::string& text);

    void addTo(platform::DisplayObjectContainer& layer) const;
    void setText(const std::string& text);
    const platform::TextField& first() const { return *_first; }
    const platform::TextField& second() const { return *_second; }

  private:
    platform::TextFieldPtr _first;
    platform::TextFieldPtr _second;
};

}  // namespace common::header::views
