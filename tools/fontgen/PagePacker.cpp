/*
 * Tries growing page sizes until the glyphs fit in rows, writing the positions straight into the
 * caller's glyphs.
 */
#include "PagePacker.h"

#include <algorithm>

namespace fontgen {
namespace {
// BmFontWriter writes this gap into the description as a fixed "1,1", so the two must change
// together.
constexpr int kSpacing = 1;
}

PagePacker::Page PagePacker::pack(std::vector<Glyph>& glyphs, int maxSide) {
    std::vector<Glyph*> order;
    // Sorting pointers leaves the caller's order alone; blank glyphs are skipped and keep their
    // position.
    for (Glyph& glyph : glyphs)
        if (glyph.width > 0) order.push_back(&glyph);
    std::stable_sort(order.begin(), order.end(),
                     [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
    // Wider before taller at the same area, so a page is never taller than it is wide.
    for (int width = 64, height = 64; width <= maxSide && height <= maxSide;) {
        // A failed try may have placed some glyphs, but the next one sets them all again.
        if (tryPack(order, width, height)) return Page{width, height};
        if (height < width)
            height *= 2;
        else
            width *= 2;
    }
    return Page{};
}

bool PagePacker::tryPack(std::vector<Glyph*>& order, int width, int height) {
    int x = kSpacing, y = kSpacing, shelfHeight = 0;
    for (Glyph* glyph : order) {
        // On a 64 px page, 20 px glyphs go at x = 1, 22 and 43, as 43 + 20 + 1 is just 64; the
        // fourth starts a new shelf.
        if (x + glyph->width + kSpacing > width) {
            x = kSpacing;
            y += shelfHeight + kSpacing;
            shelfHeight = 0;
        }
        if (x + glyph->width + kSpacing > width || y + glyph->height + kSpacing > height) return false;
        glyph->x = x;
        glyph->y = y;
        x += glyph->width + kSpacing;
        shelfHeight = std::max(shelfHeight, glyph->height);
    }
    return true;
}

}  // namespace fontgen
