#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/geom/Rect.h"
#include "platform/render/Smoothing.h"

namespace platform {

// A picture in memory: RGBA8 bytes, rows top to bottom, straight (non-premultiplied) alpha.
// Colours are given as 0xAARRGGBB.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t argb = 0);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    std::uint8_t* data() { return _rgba.data(); }
    const std::uint8_t* data() const { return _rgba.data(); }
    std::size_t byteSize() const { return _rgba.size(); }

    // 0 outside the bitmap.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t argb);
    // Replaces every pixel of the (clipped) rectangle.
    void fillRect(int x, int y, int width, int height, std::uint32_t argb);
    // Draws `source` with its top-left corner at (x, y), blended over what is there.
    void draw(const Bitmap& source, int x, int y);
    // A copy turned a quarter turn counter-clockwise: the top edge becomes the left edge.
    Bitmap rotatedCounterClockwise() const;
    // A new bitmap of `region` (in this bitmap's pixels) scaled by `scale`, sampled as given.
    Bitmap scaledCopy(const Rect& region, float scale, Smoothing smoothing = Smoothing::Linear) const;

    // PNG bytes; empty when encoding fails.
    std::vector<std::uint8_t> encodePng() const;
    // Writes the bitmap as a PNG file; on failure returns false and says why in `error`.
    bool writePng(const std::string& path, std::string* error = nullptr) const;
    // A decoded PNG (or any format the image library reads), or nothing with the reason in `error`.
    static std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

  private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _rgba;
};

}  // namespace platform
