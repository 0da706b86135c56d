/*
 * Reads a bitmap at fractional positions, either from the pixel containing the point or as a blend
 * of four. The constructor reduces the region to inclusive pixel bounds, and reads go through one
 * clamping accessor, so edge pixels repeat outward. The byte version of sample only rounds what
 * the float version computed.
 */
#include "platform/render/PixelSampler.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Bitmap.h"

namespace platform {

// A region from x = 10 with width 4 allows pixels 10 to 13; fractional edges widen it to whole
// pixels. The bitmap is kept by reference and must outlive the sampler.
PixelSampler::PixelSampler(const Bitmap& bitmap, const Rect& region, Smoothing smoothing)
    : _bitmap(bitmap),
      _left(std::clamp(int(std::floor(region.x)), 0, std::max(bitmap.width() - 1, 0))),
      _top(std::clamp(int(std::floor(region.y)), 0, std::max(bitmap.height() - 1, 0))),
      _right(std::clamp(int(std::ceil(region.right())) - 1, _left, std::max(bitmap.width() - 1, 0))),
      _bottom(std::clamp(int(std::ceil(region.bottom())) - 1, _top, std::max(bitmap.height() - 1, 0))),
      _smoothing(smoothing) {}

const std::uint8_t* PixelSampler::at(int x, int y) const {
    x = std::clamp(x, _left, _right);
    y = std::clamp(y, _top, _bottom);
    return _bitmap.data() + (std::size_t(y) * _bitmap.width() + x) * 4;
}

void PixelSampler::sample(float x, float y, float* rgba) const {
    // With no pixels, even a clamped position would point outside the storage.
    if (_bitmap.empty()) {
        rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
        return;
    }
    if (_smoothing == Smoothing::Nearest) {
        const std::uint8_t* p = at(int(std::floor(x)), int(std::floor(y)));
        for (int i = 0; i < 4; ++i) rgba[i] = p[i];
        return;
    }
    // Bilinear between the four nearest pixel centres, weighting colour by alpha so that transparent
    // neighbours do not darken edges.
    float fx = x - 0.5f, fy = y - 0.5f;
    // Pixel centres sit at .5, hence the shift: x = 10.75 gives x0 = 10 and tx = 0.25, so pixel 10
    // weighs 0.75 and pixel 11 weighs 0.25.
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    const std::uint8_t* p[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
    const float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    float r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
        float wa = w[i] * p[i][3];
        r += p[i][0] * wa, g += p[i][1] * wa, b += p[i][2] * wa, a += wa;
    }
    // Four transparent neighbours leave no colour to recover and would make the division below one
    // by zero.
    if (a <= 0) {
        rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
        return;
    }
    // Dividing by the summed alpha undoes the weighting: opaque red halfway to a transparent pixel
    // stays full red, with alpha 127.5.
    rgba[0] = r / a, rgba[1] = g / a, rgba[2] = b / a, rgba[3] = a;
}

void PixelSampler::sample(float x, float y, std::uint8_t* out) const {
    float rgba[4];
    sample(x, y, rgba);
    // Adding 0.5 before truncation rounds to nearest, so 127.5 becomes 128.
    for (int i = 0; i < 4; ++i) out[i] = std::uint8_t(std::clamp(rgba[i] + 0.5f, 0.0f, 255.0f));
}

}  // namespace platform
