#pragma once

#include <memory>
#include <string>

namespace platform {
class DisplayObjectContainer;
}
namespace core::texture {
class TextureFactory;
}

namespace common::util {

// The title plate "back_title" of the atlas with `title` in white on its bar, as one display object whose
// origin is the plate's centre. A title wider than the bar widens the plate: a piece of the bar's plain
// middle is drawn again between the plate's two halves, so the ribbon's ends stay as painted and the
// title never runs over them. Takes no touches.
std::shared_ptr<platform::DisplayObjectContainer> titlePlate(const core::texture::TextureFactory& atlas,
                                                             const std::string& title);

}  // namespace common::util
