#pragma once

#include <cstdint>

#include "platform/geom/Rect.h"
#include "platform/render/Smoothing.h"

namespace platform {

class Bitmap;

// Blends a straight-alpha colour over a straight-alpha RGBA8 pixel.
inline void blendOver(std::uint8_t* dst, float r, float g, float b, float a) {
    if (a <= 0) return;
    if (a >= 255) {
        dst[0] = std::uint8_t(r + 0.5f), dst[1] = std::uint8_t(g + 0.5f), dst[2] = std::uint8_t(b + 0.5f);
        dst[3] = 255;
        return;
    }
    float sa = a / 255.0f, da = dst[3] / 255.0f;
    float outA = sa + da * (1 - sa);
    float keep = da * (1 - sa);
    dst[0] = std::uint8_t((r * sa + dst[0] * keep) / outA + 0.5f);
    dst[1] = std::uint8_t((g * sa + dst[1] * keep) / outA + 0.5f);
    dst[2] = std::uint8_t((b * sa + dst[2] * keep) / outA + 0.5f);
    dst[3] = std::uint8_t(outA * 255 + 0.5f);
}

// Reads colours of a bitmap at real-valued pixel positions, never outside `region` (so that an atlas
// region does not bleed its neighbours in), by nearest pixel or bilinear filtering.
class PixelSampler {
  public:
    PixelSampler(const Bitmap& bitmap, const Rect& region, Smoothing smoothing);

    // Writes straight-alpha RGBA of the point (x, y) in bitmap pixels to `out`.
    void sample(float x, float y, std::uint8_t* out) const;
    // The same as floats 0..255, for the rasteriser's colour math.
    void sample(float x, float y, float* rgba) const;

  private:
    const std::uint8_t* at(int x, int y) const;

    const Bitmap& _bitmap;
    int _left, _top, _right, _bottom;  // inclusive pixel bounds
    Smoothing _smoothing;
};

}  // namespace platform
