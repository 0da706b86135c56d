/*
 * Turns text into a finished picture by recolouring the font's glyphs and stacking shadow, outline
 * and letters. The outline and the shadow both come from dilate(), so they keep the same margin.
 */
#include "Lettering.h"

#include <algorithm>

namespace artgen {

// The result has a margin of width on each side, so source pixel (x, y) lands at (x + width, y +
// width). The original shape is recoloured as well.
Image dilate(const Image& src, int width, Rgba c) {
    Image cur(src.width() + 2 * width, src.height() + 2 * width);
    cur.copy(src, width, width);
    for (int pass = 0; pass < width; ++pass) {
        // Reading from a snapshot limits each pass to one pixel of growth.
        const Image prev = cur;
        for (int y = 0; y < cur.height(); ++y)
            for (int x = 0; x < cur.width(); ++x) {
                if (!prev.at(x, y).transparent()) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (!prev.at(x + dx, y + dy).transparent()) {
                            cur.set(x, y, c);
                            // Ends both neighbour loops at once.
                            dy = dx = 2;
                        }
            }
    }
    Image out(cur.width(), cur.height());
    for (int y = 0; y < cur.height(); ++y)
        for (int x = 0; x < cur.width(); ++x)
            if (!cur.at(x, y).transparent()) out.set(x, y, c);
    return out;
}

Image letter(const Font& font, const std::string& text, int size, const TextStyle& style) {
    if (text.empty()) return {};
    // An outline wider than the letters' strokes would fill the narrow gaps between letters and run
    // them together; such letters are set apart by the difference.
    const int ow = style.outline.a != 0 ? style.outlineWidth : 0;
    const int stroke = std::max(1, size / 16) + (style.bold ? 1 : 0);
    // With size 16, a plain stroke of 1 and an outline of 3, the extra spacing is 3.
    Image glyphs = font.render(text, size, ow > stroke ? ow - stroke + 1 : 0);
    if (style.bold) {
        Image wide(glyphs.width() + 1, glyphs.height());
        wide.draw(glyphs, 0, 0);
        wide.draw(glyphs, 1, 0);
        glyphs = wide;
    }
    const Rect ink = glyphs.opaqueBounds();
    // Halving the inked height, not the picture's, keeps blank rows from shifting the colour
    // change.
    const int split = ink.y + ink.h / 2;
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x)
            if (!glyphs.at(x, y).transparent())
                glyphs.set(x, y, style.fillBottom.a != 0 && y >= split ? style.fillBottom : style.fill);
    const int sh = style.shadow.a != 0 ? style.shadowOffset : 0;
    Image out(glyphs.width() + 2 * ow, glyphs.height() + 2 * ow + sh);
    Image body = ow > 0 ? dilate(glyphs, ow, style.outline) : glyphs;
    if (sh > 0) {
        Image shadow = dilate(glyphs, ow, style.shadow);
        out.draw(shadow, 0, sh);
    }
    out.draw(body, 0, 0);
    // The offset matches the margin dilate() added.
    out.draw(glyphs, ow, ow);
    const Rect inked = out.opaqueBounds();
    // Text without ink, such as spaces, gives an empty picture.
    return inked.empty() ? Image() : out.crop(inked);
}

void drawCentered(Image& dst, const Image& src, Rect area) {
    dst.draw(src, area.x + (area.w - src.width()) / 2, area.y + (area.h - src.height()) / 2);
}

}  // namespace artgen
