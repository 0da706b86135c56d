#pragma once

namespace platform {

// Cuts an upright scaled copy that reaches past the surface into pieces inside it: SDL's software
// renderer scales such a copy through scratch surfaces, and one inside the surface straight. Along one
// axis the visible part is cut on the texels' edges into the whole texels it shows and, at either end,
// the part of one texel.
class CopySpans {
  public:
    struct Span {
        int source;  // first texel
        int texels;
        float start;
        float length;
    };
    static constexpr int MAX_SPANS = 3;

    // The spans of `texels` texels from `source` drawn over [start, start + length) that show in
    // [0, limit); how many were written to `spans`.
    static int cut(int source, int texels, float start, float length, float limit, Span (&spans)[MAX_SPANS]);
};

}  // namespace platform
