/*
 * Clips a quad to the visible rectangle and splits the rest into triangles small enough for SDL's
 * software rasteriser. append() walks the outline, cuts it by the four sides in turn through
 * clipped(), and fans the resulting polygon into triangles. appendTriangle() then halves these
 * until they meet the size limit and adds them to the caller's batch. Both cutting steps make new
 * corners with between().
 */
#include "platform/render/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// A convex quad clipped by four edges has at most eight corners.
constexpr int MAX_POLYGON = 8;

struct Polygon {
    SDL_Vertex points[MAX_POLYGON];
    int count = 0;
};

// Only position and texture coordinates are interpolated; the colour is a's, so the corners of a
// quad must share one colour.
SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v = a;
    v.position = {a.position.x + (b.position.x - a.position.x) * t,
                  a.position.y + (b.position.y - a.position.y) * t};
    v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                   a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    return v;
}

// Keeps the part of `polygon` where `distance` (a signed distance to one clip edge) is not negative. A
// convex polygon gains at most one corner, since a corner on the edge is kept and not cut again.
template <typename Distance>
Polygon clipped(const Polygon& polygon, Distance distance) {
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const SDL_Vertex& a = polygon.points[i];
        const SDL_Vertex& b = polygon.points[(i + 1) % polygon.count];
        const float da = distance(a.position), db = distance(b.position);
        if (da >= 0) kept.points[kept.count++] = a;
        // The signs must differ strictly, so a corner exactly on the edge is not added twice. With
        // da = -2 and db = 6, t = -2 / -8 = 0.25, a quarter of the way from a to b.
        if ((da < 0 && db > 0) || (da > 0 && db < 0))
            kept.points[kept.count++] = between(a, b, da / (da - db));
    }
    return kept;
}

// Works in doubles, and the absolute value makes it independent of the winding.
double twiceArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs(double(b.position.x - a.position.x) * double(c.position.y - a.position.y) -
                    double(c.position.x - a.position.x) * double(b.position.y - a.position.y));
}

double squaredLength(const SDL_Vertex& a, const SDL_Vertex& b) {
    const double dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
    return dx * dx + dy * dy;
}

void appendTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double side,
                    std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    // With a side of 1024 the limit is a twice-area of 131072. A right triangle with legs of 512
    // has 262144 and is halved once, as pieces of exactly 131072 pass. Each cut halves the area,
    // so the recursion ends.
    if (twiceArea(a, b, c) * side > SoftwareTriangles::MAX_AREA_TIMES_SIDE) {
        // Halve across the longest edge, so the pieces stay well shaped.
        const double ab = squaredLength(a, b), bc = squaredLength(b, c), ca = squaredLength(c, a);
        if (ab >= bc && ab >= ca) {
            const SDL_Vertex m = between(a, b, 0.5f);
            appendTriangle(a, m, c, side, vertices, indices);
            appendTriangle(m, b, c, side, vertices, indices);
        } else if (bc >= ca) {
            const SDL_Vertex m = between(b, c, 0.5f);
            appendTriangle(a, b, m, side, vertices, indices);
            appendTriangle(a, m, c, side, vertices, indices);
        } else {
            const SDL_Vertex m = between(c, a, 0.5f);
            appendTriangle(a, b, m, side, vertices, indices);
            appendTriangle(m, b, c, side, vertices, indices);
        }
        return;
    }
    const int first = int(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    indices.push_back(first);
    indices.push_back(first + 1);
    indices.push_back(first + 2);
}
}  // namespace

void SoftwareTriangles::append(const SDL_Vertex (&corners)[4], const Rect& bounds, int textureSide,
                               std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    if (bounds.isEmpty()) return;
    // Around the quad's edge: top-left, top-right, bottom-right, bottom-left.
    Polygon polygon;
    // clipped() joins neighbouring entries, so the corners must follow the outline; in their
    // stored order the edges would cross.
    for (int corner : {0, 1, 3, 2}) polygon.points[polygon.count++] = corners[corner];
    polygon = clipped(polygon, [&](SDL_FPoint p) { return p.x - bounds.left(); });
    polygon = clipped(polygon, [&](SDL_FPoint p) { return bounds.right() - p.x; });
    polygon = clipped(polygon, [&](SDL_FPoint p) { return p.y - bounds.top(); });
    polygon = clipped(polygon, [&](SDL_FPoint p) { return bounds.bottom() - p.y; });
    // A side of 0 would make the product 0, and no triangle would be split however large.
    const double side = std::max(1, textureSide);
    // A convex polygon can be fanned from its first corner: five corners give three triangles,
    // fewer than three give none.
    for (int i = 1; i + 1 < polygon.count; ++i) {
        appendTriangle(polygon.points[0], polygon.points[i], polygon.points[i + 1], side, vertices, indices);
    }
}

}  // namespace platform
