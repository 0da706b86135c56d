/*
 * Fills shapes by scanning a box around them and testing each pixel's centre, hence the 0.5 added
 * to coordinates. Flat shapes blend their colour in, while lines, shaded shapes and gradients set
 * it. No loop over a shape clips to the picture, so the image itself has to cope with coordinates
 * beyond its edge. The outline and edge passes work on finished shapes and tell them apart by
 * transparency alone.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>

namespace artgen::draw {

namespace {
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Even-odd rule: each edge crossed to the right of the point flips the answer, so an area enclosed
// twice counts as outside. A level edge fails the first test, which keeps the division from
// meeting a zero height.
bool insidePolygon(const std::vector<Point>& pts, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point &a = pts[i], &b = pts[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

struct Bounds {
    int x0, y0, x1, y1;
};

Bounds boundsOf(const std::vector<Point>& pts) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& p : pts)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
}
}  // namespace

// An amount of 0 turns on no pixel, 1 turns on all and 0.5 half of each 4x4 tile. The pattern is
// tied to image coordinates, not to the shape, so neighbouring areas mesh.
bool ditherOn(int x, int y, float amount) {
    return kBayer[y & 3][x & 3] < amount * 16.0f;
}

void ellipse(Image& img, float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    // The cast cuts towards zero, so the box is widened by one pixel and the test below drops the
    // excess.
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) img.blend(x, y, c);
        }
}

void shadedEllipse(Image& img, float cx, float cy, float rx, float ry, const Ramp& ramp, int brightest) {
    if (rx <= 0 || ry <= 0) return;
    // The distance from the centre decides what is inside, the distance from this shifted
    // highlight decides the shade. The centre itself is 0.57 away and gets shade 3; the lower
    // right rim is about 1.57 away and gets 1.
    const float hx = cx - rx * 0.38f, hy = cy - ry * 0.42f;
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy > 1.0f) continue;
            const float lx = (x + 0.5f - hx) / rx, ly = (y + 0.5f - hy) / ry;
            const float d = std::sqrt(lx * lx + ly * ly);
            int level = d < 0.32f ? 4 : d < 0.95f ? 3 : d < 1.32f ? 2 : 1;
            // A cap of 2 flattens shades 4 and 3 into 2 but leaves the dark rim.
            level = std::min(level, brightest);
            img.set(x, y, ramp[level]);
        }
}

void polygon(Image& img, const std::vector<Point>& pts, Rgba c) {
    if (pts.size() < 3) return;
    const Bounds b = boundsOf(pts);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (insidePolygon(pts, x + 0.5f, y + 0.5f)) img.blend(x, y, c);
}

void shadedPolygon(Image& img, const std::vector<Point>& pts, const Ramp& ramp) {
    if (pts.size() < 3) return;
    const Bounds b = boundsOf(pts);
    // At least 1, so a flat outline doesn't divide by zero. With a height of 10, rows 0-1 get
    // shade 4, rows 2-6 shade 3, rows 7-8 shade 2 and the rest 1.
    const float h = std::max(1, b.y1 - b.y0);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            if (!insidePolygon(pts, x + 0.5f, y + 0.5f)) continue;
            const float t = (y - b.y0) / h;
            const int level = t < 0.2f ? 4 : t < 0.65f ? 3 : t < 0.9f ? 2 : 1;
            img.set(x, y, ramp[level]);
        }
}

void line(Image& img, float x0, float y0, float x1, float y1, float thickness, Rgba c) {
    const float len = std::hypot(x1 - x0, y1 - y0);
    // Two samples per pixel of length leave no gaps. A line of no length still takes one step and
    // gives a dot.
    const int steps = std::max(1, static_cast<int>(len * 2));
    const float r = thickness / 2.0f;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t;
        if (thickness <= 1.0f) {
            img.set(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)), c);
            continue;
        }
        for (int y = static_cast<int>(py - r) - 1; y <= static_cast<int>(py + r) + 1; ++y)
            for (int x = static_cast<int>(px - r) - 1; x <= static_cast<int>(px + r) + 1; ++x) {
                const float dx = x + 0.5f - px, dy = y + 0.5f - py;
                if (dx * dx + dy * dy <= r * r) img.set(x, y, c);
            }
    }
}

void roundRect(Image& img, Rect r, int radius, Rgba c) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            // Depth into the corner zone, 0 along the straight part. With radius 8 the first
            // column has 7 and the eighth has 0; only pixels with both depths above 0 are tested
            // against the curve.
            const int dx = std::max({r.x + radius - x - 1, x - (r.x + r.w - radius), 0});
            const int dy = std::max({r.y + radius - y - 1, y - (r.y + r.h - radius), 0});
            if (dx == 0 || dy == 0 ||
                (dx - 0.5f) * (dx - 0.5f) + (dy - 0.5f) * (dy - 0.5f) <= radius * radius - radius * 0.5f)
                img.blend(x, y, c);
        }
}

void roundRectBorder(Image& img, Rect r, int radius, int width, Rgba c) {
    // Two scratch masks, outer shape and hole, so that each border pixel is blended just once. If
    // the width uses up half the size or more, the hole is empty and the rectangle comes out
    // solid.
    Image ring(r.w, r.h);
    roundRect(ring, {0, 0, r.w, r.h}, radius, c);
    Image hole(r.w, r.h);
    roundRect(hole, {width, width, r.w - 2 * width, r.h - 2 * width}, std::max(0, radius - width), c);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if (!ring.at(x, y).transparent() && hole.at(x, y).transparent()) img.blend(r.x + x, r.y + y, c);
}

void ditherGradient(Image& img, Rect r, Rgba top, Rgba bottom) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        const float t = r.h > 1 ? static_cast<float>(y - r.y) / (r.h - 1) : 0.0f;
        for (int x = r.x; x < r.x + r.w; ++x) img.set(x, y, ditherOn(x, y, t) ? bottom : top);
    }
}

void seamGradient(Image& img, Rect r, Rgba top, Rgba bottom) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        const float t = r.h > 1 ? static_cast<float>(y - r.y) / (r.h - 1) : 0.0f;
        // Stays 0 down to a third of the height and reaches 1 at about two thirds.
        const float mix = std::clamp((t - 0.33f) * 3.0f, 0.0f, 1.0f);
        for (int x = r.x; x < r.x + r.w; ++x) img.set(x, y, ditherOn(x, y, mix) ? bottom : top);
    }
}

void rampGradient(Image& img, Rect r, const Ramp& ramp, int from, int to) {
    // Going from shade 4 to 2 over 30 rows gives three bands of 10 rows. The last quarter of a
    // band mixes in up to half of the next shade; in the final band the clamp makes next its own
    // shade, so it stays flat.
    const int bands = std::abs(to - from) + 1;
    const int dir = to >= from ? 1 : -1;
    for (int y = r.y; y < r.y + r.h; ++y) {
        const float pos = static_cast<float>(y - r.y) / std::max(1, r.h) * bands;
        const int band = std::min(bands - 1, static_cast<int>(pos));
        const float frac = pos - band;
        const int shade = from + dir * band;
        const int next = std::clamp(shade + dir, std::min(from, to), std::max(from, to));
        for (int x = r.x; x < r.x + r.w; ++x)
            img.set(x, y, frac > 0.75f && ditherOn(x, y, (frac - 0.75f) * 2.0f) ? ramp[next] : ramp[shade]);
    }
}

void outline(Image& img, Rgba c, bool diagonals) {
    // Neighbours are read from a copy; otherwise the new line would count as shape and spread
    // across the picture.
    const Image src = img;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!src.at(x, y).transparent()) continue;
            bool edge = !src.at(x - 1, y).transparent() || !src.at(x + 1, y).transparent() ||
                        !src.at(x, y - 1).transparent() || !src.at(x, y + 1).transparent();
            if (diagonals)
                edge = edge || !src.at(x - 1, y - 1).transparent() || !src.at(x + 1, y - 1).transparent() ||
                       !src.at(x - 1, y + 1).transparent() || !src.at(x + 1, y + 1).transparent();
            if (edge) img.set(x, y, c);
        }
}

void edgeLight(Image& img, const Ramp& ramp) {
    const Image src = img;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (src.at(x, y).transparent()) continue;
            // Dark is tested first, so a part one pixel wide turns dark, not light.
            if (src.at(x, y + 1).transparent() || src.at(x + 1, y).transparent())
                img.set(x, y, ramp[1]);
            else if (src.at(x, y - 1).transparent() || src.at(x - 1, y).transparent())
                img.set(x, y, ramp[4]);
        }
}

}  // namespace artgen::draw
