#pragma once

#include "platform/display/SliceImage.h"

namespace core::texture {
class TextureFactory;
}

namespace scenes::narrative {

// The skip button of the narrative scenes: "btn_skip" of the atlas "common", held by its bottom-right
// corner 20 px in from the bottom-right corner of the game screen.
class SkipButton {
  public:
    SkipButton() = delete;

    static platform::SliceImagePtr make(const core::texture::TextureFactory& common);
};

}  // namespace scenes::narrative
