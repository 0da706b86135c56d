#pragma once
#include <vector>

#include "Image.h"

namespace artgen {

struct PackResult {
    int width = 0, height = 0;
    std::vector<Rect> places;  // one per input size, same order
};

// Packs rectangles (skyline, bottom-left, tallest first) into the smallest square-ish texture of
// at most maxSide pixels a side, `padding` pixels apart. Throws when they do not fit.
PackResult pack(const std::vector<Rect>& sizes, int padding, int maxSide);

}  // namespace artgen
