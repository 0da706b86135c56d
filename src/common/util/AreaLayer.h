#pragma once

#include <string>

#include "platform/display/SliceImage.h"
#include "platform/display/TiledImage.h"

namespace core::texture {
class TextureFactory;
}

namespace common::util {

// The layers of an expedition area's backdrop, drawn at four times their pixel size: the still distant
// view at the band's origin, and strips of a repeated tile whose bottom edge lies on the screen's
// bottom edge, starting half a screen to the left so that they can scroll. Each is none when the
// area's atlas lacks its region.
class AreaLayer {
  public:
    AreaLayer() = delete;

    static platform::SliceImagePtr still(const core::texture::TextureFactory& atlas,
                                         const std::string& region);
    static platform::TiledImagePtr strip(const core::texture::TextureFactory& atlas,
                                         const std::string& region);
};

}  // namespace common::util
