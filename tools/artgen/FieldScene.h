#pragma once
#include <cstdint>

#include "Image.h"
#include "Palette.h"
#include "Themes.h"

namespace artgen {

// A whole landscape seen from the ground, horizon at `horizon`: the theme's sky (or cave ceiling),
// distant ridges, a tree line or the theme's landmark, and ground that grows coarser towards the
// viewer. Home fields, story backdrops and the title are painted with it.
void fieldScene(Image& img, const Theme& t, const Palette& palette, uint32_t seed, int horizon);
// A castle silhouette with three towers, its gate at (cx, base), `size` pixels tall.
void castle(Image& img, int cx, int base, int size, const Palette& palette);

}  // namespace artgen
