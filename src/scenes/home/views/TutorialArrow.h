#pragma once

#include <memory>

#include "platform/time/Timeline.h"

namespace platform {
class DisplayObjectContainer;
class SliceImage;
}  // namespace platform
namespace core::texture {
class TextureFactory;
}

namespace scenes::home::views {

// The arrow the tutorial points at a button with: it drops 30 px in 1 s, jumps back and drops again for
// as long as it is shown. Its pivot is its bottom centre, so it is placed by its tip.
class TutorialArrow {
  public:
    static constexpr float DROP = 30;

    explicit TutorialArrow(const core::texture::TextureFactory& common);

    // Puts the arrow's tip at (x, y) of the container and returns its bobbing for the display clock.
    platform::Timeline show(platform::DisplayObjectContainer& container, float x, float y);
    void hide();
    const std::shared_ptr<platform::SliceImage>& image() const { return _image; }

  private:
    std::shared_ptr<platform::SliceImage> _image;
};

}  // namespace scenes::home::views
