#pragma once
#include <string>

#include "Font.h"
#include "Image.h"

namespace artgen {

struct TextStyle {
    Rgba fill{255, 255, 255, 255};
    Rgba fillBottom{};  // when opaque, the lower half of the letters takes this colour
    Rgba outline{};     // transparent: no outline
    int outlineWidth = 1;
    Rgba shadow{};  // transparent: no shadow
    int shadowOffset = 2;
    bool bold = false;  // strokes one pixel wider (each glyph drawn twice, a pixel apart)
};

// Text in the dot font, coloured, outlined and shadowed, cut to its inked pixels.
Image letter(const Font& font, const std::string& text, int size, const TextStyle& style);
// Draws src centred in area.
void drawCentered(Image& dst, const Image& src, Rect area);
// Grows every opaque pixel into its 8 neighbours, `width` times, in colour c (under the original).
Image dilate(const Image& src, int width, Rgba c);

}  // namespace artgen
