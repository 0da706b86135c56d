#pragma once

#include <vector>

#include "Glyph.h"

namespace fontgen {

// Places glyphs on one page in shelves, tallest first, with a pixel of space around each, on the
// smallest power-of-two page that holds them all.
class PagePacker {
  public:
    struct Page {
        int width = 0;
        int height = 0;
    };
    // Sets every glyph's x and y; returns a page of zero size when they do not fit on maxSide × maxSide.
    static Page pack(std::vector<Glyph>& glyphs, int maxSide);

  private:
    static bool tryPack(std::vector<Glyph*>& order, int width, int height);
};

}  // namespace fontgen
