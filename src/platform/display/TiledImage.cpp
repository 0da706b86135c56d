#include "platform/display/TiledImage.h"

#include <cmath>

#include "platform/render/Painter.h"

namespace platform {

namespace {
// The offset's position inside one repeat, in [0, size).
float wrap(float offset, float size) {
    float inside = std::fmod(offset, size);
    return inside < 0 ? inside + size : inside;
}
}  // namespace

TiledImage::TiledImage(TexturePtr texture, std::optional<Rect> region, float width, float height,
                       Smoothing smoothing)
    : _texture(std::move(texture)), _width(width), _smoothing(smoothing) {
    _region = region ? *region : _texture ? Rect{0, 0, _texture->width(), _texture->height()} : Rect{};
    _height = height > 0 ? height : _region.height;
}

void TiledImage::setRegion(TexturePtr texture, const Rect& region) {
    _texture = std::move(texture);
    _region = region;
}

void TiledImage::render(Painter& painter) const {
    if (!_texture || _region.isEmpty() || _width <= 0 || _height <= 0) return;
    const float tileW = _region.width, tileH = _region.height;
    // Walk the box in pieces: each piece is the part of one repeat that falls inside the box.
    for (float y = 0, sy = wrap(_offsetY, tileH); y < _height; y += tileH - sy, sy = 0) {
        const float h = std::min(tileH - sy, _height - y);
        for (float x = 0, sx = wrap(_offsetX, tileW); x < _width; x += tileW - sx, sx = 0) {
            const float w = std::min(tileW - sx, _width - x);
            painter.drawTexture(*_texture, {_region.x + sx, _region.y + sy, w, h}, {x, y, w, h}, _smoothing);
        }
    }
}

}  // namespace platform
