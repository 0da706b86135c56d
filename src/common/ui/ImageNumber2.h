#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/geom/Rect.h"

namespace platform {
class SliceImage;
}
namespace core::texture {
class TextureFactory;
}

namespace common::ui {

// A number drawn from one strip region holding the digits 0 to 9 side by side, each in a cell of
// width x height: `digit` images `range` apart, made once and re-cut by `update`.
class ImageNumber2 : public platform::DisplayObjectContainer {
  public:
    ImageNumber2(const std::string& factoryId, const std::string& textureName, int digit, int width,
                 int height, int range, int value);

    // Zero-filled: the last `digit` digits of value. Plain: value from the left, its first `digit`
    // digits, the images to its right hidden. A negative value shows as 0.
    void update(int value, bool isFillZero = false);

    platform::SliceImage& image(int index) const { return *_images[index]; }

  private:
    platform::Rect cell(const platform::Rect& strip, int d) const;

    core::texture::TextureFactory* _factory;
    std::string _textureName;
    int _width;
    int _height;
    std::vector<std::shared_ptr<platform::SliceImage>> _images;
};

}  // namespace common::ui
