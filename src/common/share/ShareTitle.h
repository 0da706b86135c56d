#pragma once

#include <string>

namespace platform {
class DisplayObjectContainer;
}
namespace core::texture {
class TextureFactory;
}

namespace common::share {

// The title of a share screen: the plate "back_title" centred at (0, y), the text centred on it in a
// box `boxWidth` wide, and the monster's attribute icon just left of the drawn text (none for an
// attribute outside 1 to 6).
void addShareTitle(platform::DisplayObjectContainer& screen, const core::texture::TextureFactory& common,
                   const std::string& text, float boxWidth, int attr, float y);

}  // namespace common::share
