#pragma once

#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/Bitmap.h"

namespace platform {
class Application;
}

namespace common::share {

// The scene picture of the share screens: a monster's figure on the land of an area, with the
// monster's words in a message window below, in a 590 x 526 panel.
class ScenePictureView final : public platform::DisplayObjectContainer {
  public:
    static constexpr int WIDTH = 590;
    static constexpr int HEIGHT = 526;

    // Each line of the message is laid out in a box `lineBoxHeight` high.
    ScenePictureView(const std::string& figureCode, const std::string& message, const std::string& area,
                     float lineBoxHeight);

    // What the screen shows in the panel now, at one pixel per design unit, opaque, 590 x 526.
    platform::Bitmap sharePicture(const platform::Application& application) const;
};

}  // namespace common::share
