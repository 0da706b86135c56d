#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/render/Smoothing.h"
#include "platform/render/Texture.h"

namespace platform {

// An image showing one rectangular region of a texture (usually an atlas), at the region's size.
// Re-cutting it to another region keeps every display property.
class SliceImage : public DisplayObject {
  public:
    // Without a region the whole texture is shown.
    explicit SliceImage(TexturePtr texture, std::optional<Rect> region = std::nullopt,
                        Smoothing smoothing = Smoothing::Linear);

    // Shows another region (texture pixels) of the same texture; the size follows the region.
    void slice(const Rect& region);
    // Replaces the texture; the region stays until the next slice().
    void setTexture(TexturePtr texture);
    const TexturePtr& texture() const { return _texture; }
    const Rect& region() const { return _region; }
    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

    void render(Painter& painter) const override;

  protected:
    Rect localBounds() const override { return {0, 0, _region.width, _region.height}; }
    void onDispose() override { _texture.reset(); }

  private:
    TexturePtr _texture;
    Rect _region;
    Smoothing _smoothing;
};

using SliceImagePtr = std::shared_ptr<SliceImage>;

}  // namespace platform
