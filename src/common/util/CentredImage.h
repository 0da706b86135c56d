#pragma once

#include <memory>
#include <string>

#include "platform/render/Smoothing.h"

namespace platform {
class SliceImage;
}
namespace core::texture {
class TextureFactory;
}

namespace common::util {

// An image of one region of an atlas whose pivot is the centre of the untrimmed picture, so that it
// can be placed by its centre. Interface images are drawn without smoothing unless asked otherwise.
std::shared_ptr<platform::SliceImage> centredImage(
    const core::texture::TextureFactory& atlas, const std::string& region,
    platform::Smoothing smoothing = platform::Smoothing::Nearest);

// The same image with its centre put at (x, y).
std::shared_ptr<platform::SliceImage> centredImageAt(const core::texture::TextureFactory& atlas,
                                                     const std::string& region, float x, float y);

}  // namespace common::util
