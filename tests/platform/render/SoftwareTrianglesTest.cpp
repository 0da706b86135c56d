/*
 * Feeds a table of quads to SoftwareTriangles::append and judges the triangles it returns by
 * geometry rather than by a stored list. For each quad the test builds four corner vertices, lets
 * append fill a vertex list and an index list, then checks the vertices against the bounds and the
 * quad's texture map, and the index triples against the area limit. The summed areas must equal
 * the visible area worked out by hand in the table, so a gap or an overlap shows as a wrong total.
 */
#include "platform/render/SoftwareTriangles.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {
struct Case {
    const char* name;
    SDL_FPoint topLeft, topRight, bottomLeft;
    Rect bounds;
    // 0 marks the untextured case, which the area limit below counts as a side of 1.
    int textureSide;
    double visibleArea;  // of the quad inside the bounds
};

// Uses the cross product of two edges, whose size is twice the area; abs makes the winding of the
// triangle irrelevant.
double twiceArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    double(c.position.x - a.position.x) * (b.position.y - a.position.y));
}
}  // namespace

// Each piece lies inside the bounds, is small enough for SDL's integer interpolation, shows the texture
// where the whole quad would, and together they cover exactly the visible part of the quad.
TEST(SoftwareTrianglesTest, CutsAQuadIntoVisibleSafePiecesThatShowWhatTheWholeWould) {
    // The beam spans x 65.625 to 414.375 and more than the clip's height, so 348.75 * 360 = 125550
    // of it is visible.
    const Case cases[] = {
        // A light beam turned a quarter, three times the height of the clip it is drawn in.
        {"turned beam",
         {414.375061f, -695.175f},
         {414.37497f, 1629.82f},
         {65.6251f, -695.175f},
         {0, 180, 480, 360},
         1024,
         360.0 * (414.375 - 65.625)},
        {"small and inside", {10, 10}, {50, 10}, {10, 30}, {0, 0, 480, 720}, 1024, 40.0 * 20},
        {"huge, turned and covering", {-5000, 0}, {0, -5000}, {0, 5000}, {0, 0, 640, 960}, 4096, 640.0 * 960},
        {"outside", {500, 10}, {600, 10}, {500, 60}, {0, 0, 480, 720}, 1024, 0},
        {"untextured and covering",
         {-9000, -9000},
         {9000, -9000},
         {-9000, 9000},
         {0, 0, 1536, 2048},
         0,
         1536.0 * 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The quad is a parallelogram, so three corners fix the fourth: the small one gets 50 + 10
        // - 10 = 50 and 10 + 30 - 10 = 30.
        const SDL_FPoint bottomRight{c.topRight.x + c.bottomLeft.x - c.topLeft.x,
                                     c.topRight.y + c.bottomLeft.y - c.topLeft.y};
        const SDL_Color white{255, 255, 255, 77};
        const SDL_Vertex corners[4] = {{c.topLeft, white, {0.1f, 0.2f}},
                                       {c.topRight, white, {0.9f, 0.2f}},
                                       {c.bottomLeft, white, {0.1f, 0.6f}},
                                       {bottomRight, white, {0.9f, 0.6f}}};
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SoftwareTriangles::append(corners, c.bounds, c.textureSide, vertices, indices);
        ASSERT_EQ(indices.size() % 3, 0u);

        // Texture coordinates follow the quad's own affine map.
        const double ax = c.topRight.x - c.topLeft.x, ay = c.topRight.y - c.topLeft.y;
        const double bx = c.bottomLeft.x - c.topLeft.x, by = c.bottomLeft.y - c.topLeft.y;
        // Solves p = s * a + t * b by Cramer's rule, a being the top edge and b the left one. A
        // quad without area would make det zero; the table has none.
        const double det = ax * by - ay * bx;
        for (const SDL_Vertex& v : vertices) {
            EXPECT_GE(v.position.x, c.bounds.left() - 0.01f);
            EXPECT_LE(v.position.x, c.bounds.right() + 0.01f);
            EXPECT_GE(v.position.y, c.bounds.top() - 0.01f);
            EXPECT_LE(v.position.y, c.bounds.bottom() + 0.01f);
            const double px = v.position.x - c.topLeft.x, py = v.position.y - c.topLeft.y;
            const double s = (px * by - py * bx) / det, t = (ax * py - ay * px) / det;
            // A vertex in the middle, s = t = 0.5, must show 0.1 + 0.4 = 0.5 and 0.2 + 0.2 = 0.4.
            EXPECT_NEAR(v.tex_coord.x, 0.1 + 0.8 * s, 1e-3);
            EXPECT_NEAR(v.tex_coord.y, 0.2 + 0.4 * t, 1e-3);
            EXPECT_EQ(v.color.a, 77);
        }
        double area = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const double twice =
                twiceArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
            // Without the max, a side of 0 would make the product 0 and let a piece of any size
            // pass.
            EXPECT_LE(twice * std::max(1, c.textureSide), SoftwareTriangles::MAX_AREA_TIMES_SIDE);
            area += twice / 2;
        }
        // The fixed 0.5 gives slack where the visible area is 0; large areas get a share of their
        // size.
        EXPECT_NEAR(area, c.visibleArea, c.visibleArea * 1e-4 + 0.5);
    }
}
