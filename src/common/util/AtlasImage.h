#pragma once

#include <string>

#include "platform/display/SliceImage.h"

namespace core::texture {
class TextureFactory;
}

namespace common::util {

// An interface image: one region of an atlas, drawn without smoothing and fully shown (alpha 0.999).
class AtlasImage {
  public:
    AtlasImage() = delete;

    static platform::SliceImagePtr make(const core::texture::TextureFactory& atlas,
                                        const std::string& region);
};

}  // namespace common::util
