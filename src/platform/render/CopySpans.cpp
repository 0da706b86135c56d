/*
 * Clips the drawn stretch to the surface, rounds its ends inward to texel edges, and turns what is
 * left over at either end into a one-texel span.
 */
#include "platform/render/CopySpans.h"

#include <algorithm>
#include <cmath>

namespace platform {

int CopySpans::cut(int source, int texels, float start, float length, float limit, Span (&spans)[MAX_SPANS]) {
    const float from = std::max(start, 0.0f), to = std::min(start + length, limit);
    if (texels <= 0 || to <= from) return 0;
    const float texel = length / float(texels);
    // Four texels over [-15, 25) with limit 20 are 10 long each: first = 2, last = 3, giving spans
    // [0, 5), [5, 15) and [15, 20) from texels 1, 2 and 3.
    const int first = std::clamp(int(std::ceil((from - start) / texel)), 0, texels);
    const int last = std::clamp(int(std::floor((to - start) / texel)), 0, texels);
    if (first > last) {  // all within one texel
        spans[0] = {source + last, 1, from, to - from};
        return 1;
    }
    const float firstEdge = start + float(first) * texel, lastEdge = start + float(last) * texel;
    int count = 0;
    if (from < firstEdge) spans[count++] = {source + first - 1, 1, from, firstEdge - from};
    if (last > first) spans[count++] = {source + first, last - first, firstEdge, lastEdge - firstEdge};
    if (lastEdge < to) spans[count++] = {source + last, 1, lastEdge, to - lastEdge};
    return count;
}

}  // namespace platform
