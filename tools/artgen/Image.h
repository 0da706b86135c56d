#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace artgen {

// Straight-alpha RGBA colour.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
    bool transparent() const { return a == 0; }
    Rgba withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const Rect&) const = default;
};

// A picture in memory: rows top to bottom, straight alpha.
class Image {
  public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Rgba at(int x, int y) const { return inside(x, y) ? pixels_[index(x, y)] : Rgba{}; }
    void set(int x, int y, Rgba c) {
        if (inside(x, y)) pixels_[index(x, y)] = c;
    }
    // Paints c over the pixel (alpha "over" compositing).
    void blend(int x, int y, Rgba c);

    void fillRect(Rect r, Rgba c);
    void blendRect(Rect r, Rgba c);
    // Copies src over this picture at (x, y), compositing by alpha.
    void draw(const Image& src, int x, int y);
    // Copies src exactly (no compositing).
    void copy(const Image& src, int x, int y);

    Image crop(Rect r) const;
    Image scaled(int factor) const;      // nearest-neighbour enlargement
    Image scaledTo(int w, int h) const;  // nearest-neighbour resize
    Image flippedX() const;
    // Smallest rectangle holding every non-transparent pixel (empty when none).
    Rect opaqueBounds() const;

    const std::vector<Rgba>& pixels() const { return pixels_; }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(pixels_.data()); }

  private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace artgen
