#include "platform/display/SliceImage.h"

#include "platform/render/Painter.h"

namespace platform {

SliceImage::SliceImage(TexturePtr texture, std::optional<Rect> region, Smoothing smoothing)
    : _texture(std::move(texture)), _smoothing(smoothing) {
    _region = region ? *region : _texture ? Rect{0, 0, _texture->width(), _texture->height()} : Rect{};
}

void SliceImage::slice(const Rect& region) {
    _region = region;
}

void SliceImage::setTexture(TexturePtr texture) {
    _texture = std::move(texture);
}

void SliceImage::render(Painter& painter) const {
    if (_texture) painter.drawTexture(*_texture, _region, localBounds(), _smoothing);
}

}  // namespace platform
