#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"

namespace platform {
class Quad;
class SliceImage;
}  // namespace platform

namespace scenes::narrative {

// A picture scene's still: a region of "background_event" drawn at twice its size from the top-left
// corner of the game screen and seen only through the middle band of the screen (black above and
// below), under a black cover over the whole screen, opaque when made.
class PictureFieldView : public core::BaseView {
  public:
    static inline const std::string ATLAS = "background_event";
    static constexpr float BAND_Y = 120;
    static constexpr float BAND_HEIGHT = 720;
    static constexpr float PICTURE_SCALE = 2;

    const std::shared_ptr<platform::Quad>& cover() const { return _cover; }
    const std::shared_ptr<platform::SliceImage>& picture() const { return _picture; }

  protected:
    explicit PictureFieldView(const std::string& region);
    void onDispose() override;

  private:
    std::shared_ptr<platform::SliceImage> _picture;
    std::shared_ptr<platform::Quad> _cover;
};

}  // namespace scenes::narrative
