#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/Smoothing.h"
#include "platform/render/Texture.h"

namespace platform {

// A texture region repeated across a box and scrolled by an offset. Each repeat is drawn as its own
// quad, so it works on a region inside an atlas, where texture wrapping cannot be used.
// The pixel shown at (x, y) of the box is the region's pixel ((x + offsetX) mod w, (y + offsetY) mod h):
// a growing offset moves the picture left and up.
class TiledImage : public DisplayObject {
  public:
    // `region` is in the texture's pixels; without one the whole texture repeats. A box height of 0 is
    // the region's height.
    TiledImage(TexturePtr texture, std::optional<Rect> region, float width, float height = 0,
               Smoothing smoothing = Smoothing::Linear);

    float offsetX() const { return _offsetX; }
    float offsetY() const { return _offsetY; }
    void setOffset(float x, float y) { _offsetX = x, _offsetY = y; }
    void setOffsetX(float x) { _offsetX = x; }
    void setOffsetY(float y) { _offsetY = y; }
    void resize(float width, float height) { _width = width, _height = height; }
    void setRegion(TexturePtr texture, const Rect& region);
    const Rect& region() const { return _region; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

    void render(Painter& painter) const override;

  protected:
    Rect localBounds() const override { return {0, 0, _width, _height}; }
    void onDispose() override { _texture.reset(); }

  private:
    TexturePtr _texture;
    Rect _region;
    float _width, _height;
    float _offsetX = 0, _offsetY = 0;
    Smoothing _smoothing;
};

using TiledImagePtr = std::shared_ptr<TiledImage>;

}  // namespace platform
