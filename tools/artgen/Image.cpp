/*
 * Pixel storage and the basic operations on it: filling, blending, copying, cropping, scaling,
 * mirroring and measuring. Pixels lie in one flat array reached through index. Writes either
 * replace a pixel, alpha included, as fillRect and copy do, or go through blend, which mixes by
 * alpha, as blendRect and draw do.
 */
#include "Image.h"

#include <algorithm>

namespace artgen {

static_assert(sizeof(Rgba) == 4, "pixels are stored as packed RGBA bytes");

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Image::blend(int x, int y, Rgba c) {
    if (!inside(x, y) || c.a == 0) return;
    Rgba& d = pixels_[index(x, y)];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    // Colours are not premultiplied, so the weighted sum is divided by the resulting alpha. Alpha
    // 128 over an opaque pixel gives weights 128 and 127, and 200 over 100 becomes 150. The early
    // returns keep sa above 0, so oa is never 0.
    const int sa = c.a, da = d.a * (255 - sa) / 255, oa = sa + da;
    auto mix = [&](int s, int dst) { return static_cast<uint8_t>((s * sa + dst * da) / oa); };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(oa)};
}

void Image::fillRect(Rect r, Rgba c) {
    for (int y = std::max(0, r.y); y < std::min(height_, r.y + r.h); ++y)
        for (int x = std::max(0, r.x); x < std::min(width_, r.x + r.w); ++x) pixels_[index(x, y)] = c;
}

void Image::blendRect(Rect r, Rgba c) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) blend(x, y, c);
}

void Image::draw(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) blend(x + sx, y + sy, src.at(sx, sy));
}

// Transparent source pixels overwrite the target too, unlike in draw, where they leave it
// unchanged.
void Image::copy(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) set(x + sx, y + sy, src.at(sx, sy));
}

Image Image::crop(Rect r) const {
    Image out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) out.set(x, y, at(r.x + x, r.y + y));
    return out;
}

Image Image::scaled(int factor) const {
    return scaledTo(width_ * factor, height_ * factor);
}

Image Image::scaledTo(int w, int h) const {
    Image out(w, h);
    if (width_ == 0 || height_ == 0) return out;
    // Nearest-pixel sampling, rounded down: widening 3 to 6 reads columns 0, 0, 1, 1, 2, 2. The
    // 64-bit product keeps large sizes from overflowing.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.pixels_[out.index(x, y)] = pixels_[index(static_cast<int>(int64_t(x) * width_ / w),
                                                         static_cast<int>(int64_t(y) * height_ / h))];
    return out;
}

Image Image::flippedX() const {
    Image out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.pixels_[out.index(width_ - 1 - x, y)] = pixels_[index(x, y)];
    return out;
}

Rect Image::opaqueBounds() const {
    // The bounds start inverted, so x1 stays -1 if no pixel has alpha above 0, and an empty Rect
    // is returned. They are inclusive: columns 2 to 5 give width 4.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (pixels_[index(x, y)].a != 0) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace artgen
