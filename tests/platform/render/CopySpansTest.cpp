#include "platform/render/CopySpans.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

// The spans lie inside the surface, one after the other over exactly the visible part, and every point
// of them shows the texel the whole copy shows there; only whole texels or the ends' partial ones.
TEST(CopySpansTest, CutsTheVisiblePartOnTexelEdgesIntoPiecesInsideTheSurface) {
    struct Case {
        const char* name;
        int source, texels;
        float start, length, limit;
        int spans;
    };
    for (const Case& c :
         {Case{"past both ends", 10, 64, -37.5f, 256, 120, 3},
          Case{"past the start on an edge", 0, 32, -64, 128, 640, 1},
          Case{"past the end", 4, 8, 605, 80, 640, 2}, Case{"within one texel", 0, 4, -50, 200, 20, 1},
          Case{"outside", 0, 8, 700, 80, 640, 0}}) {
        SCOPED_TRACE(c.name);
        CopySpans::Span spans[CopySpans::MAX_SPANS];
        const int count = CopySpans::cut(c.source, c.texels, c.start, c.length, c.limit, spans);
        ASSERT_EQ(count, c.spans);
        if (count == 0) continue;
        const float texel = c.length / float(c.texels);
        EXPECT_FLOAT_EQ(spans[0].start, std::max(c.start, 0.0f));
        EXPECT_FLOAT_EQ(spans[count - 1].start + spans[count - 1].length,
                        std::min(c.start + c.length, c.limit));
        for (int i = 0; i < count; ++i) {
            const CopySpans::Span& s = spans[i];
            if (i > 0) {
                EXPECT_FLOAT_EQ(s.start, spans[i - 1].start + spans[i - 1].length);
            }
            EXPECT_GT(s.length, 0);
            EXPECT_LE(s.length, float(s.texels) * texel + 1e-3f);
            for (float at = s.start + 0.01f; at < s.start + s.length; at += 0.5f) {
                const int whole = c.source + int(std::floor((at - c.start) / texel));
                const int piece = s.source + int(std::floor((at - s.start) / (s.length / float(s.texels))));
                EXPECT_EQ(piece, whole) << at;
            }
        }
    }
}
