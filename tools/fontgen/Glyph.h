#pragma once

#include <cstdint>
#include <vector>

namespace fontgen {

// One rasterised character: its coverage bitmap (0 or 255 per pixel), its metrics in BMFont terms and,
// once packed, its place on the page.
struct Glyph {
    char32_t codePoint = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;  // from the pen position to the bitmap's left edge
    int yOffset = 0;  // from the line's top to the bitmap's top edge
    int xAdvance = 0;
    std::vector<std::uint8_t> coverage;  // width * height, row by row
    int x = 0;
    int y = 0;
};

}  // namespace fontgen
