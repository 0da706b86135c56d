#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform {

// A solid rectangle of one colour.
class Quad : public DisplayObject {
  public:
    Quad(float width, float height, std::uint32_t rgb = 0xFFFFFF)
        : _width(width), _height(height), _color(rgb) {}

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { _color = rgb & 0xFFFFFF; }
    // Changes the unscaled size (width() and height() report it scaled).
    void resize(float width, float height) { _width = width, _height = height; }

    void render(Painter& painter) const override;

  protected:
    Rect localBounds() const override { return {0, 0, _width, _height}; }

  private:
    float _width;
    float _height;
    std::uint32_t _color;
};

using QuadPtr = std::shared_ptr<Quad>;

}  // namespace platform
