/*
 * Small symbols are built from a few overlapping shapes and returned as square images. A request
 * enters through icon, which picks a pixel scale, lets paint draw the named symbol on a Canvas,
 * then frames, outlines and enlarges the result. Canvas turns coordinates on a 16 x 16 grid into
 * pixels, so one set of numbers serves every size. Within a symbol the order of calls is the
 * layering: later shapes cover earlier ones, and several symbols rely on that to hide the ends of
 * strokes.
 */
#include "Icons.h"

#include <cmath>
#include <stdexcept>

#include "Draw.h"

namespace artgen {

namespace {

using draw::Point;

// Draws on an S x S canvas with coordinates given in sixteenths of the icon.
struct Canvas {
    Image img;
    // Pixels per grid unit. A 24-pixel icon gets a 10-pixel canvas, so k is 0.625 and a radius of
    // 7 becomes 4.375 pixels.
    float k;
    explicit Canvas(int s) : img(s, s), k(s / 16.0f) {}
    Point p(float x, float y) const { return {x * k, y * k}; }
    std::vector<Point> pts(std::initializer_list<std::pair<float, float>> list) const {
        std::vector<Point> out;
        for (auto [x, y] : list) out.push_back(p(x, y));
        return out;
    }
    void ball(float x, float y, float rx, float ry, const Ramp& r) {
        draw::shadedEllipse(img, x * k, y * k, rx * k, ry * k, r);
    }
    void oval(float x, float y, float rx, float ry, Rgba c) {
        draw::ellipse(img, x * k, y * k, rx * k, ry * k, c);
    }
    void poly(std::initializer_list<std::pair<float, float>> list, Rgba c) {
        draw::polygon(img, pts(list), c);
    }
    void shaded(std::initializer_list<std::pair<float, float>> list, const Ramp& r) {
        draw::shadedPolygon(img, pts(list), r);
    }
    void stroke(float x0, float y0, float x1, float y1, float t, Rgba c) {
        draw::line(img, x0 * k, y0 * k, x1 * k, y1 * k, t * k, c);
    }
};

void badge(Canvas& c, const Ramp& r) {
    c.ball(8, 8, 7.2f, 7.2f, r);
}

// Ten corners, 36 degrees apart, alternate between the outer radius and 0.45 of it. The first
// angle is -90 degrees, which points up because y grows downwards. The default centre lies below 8
// because the lower tips reach down less far than the top tip reaches up: with radius 7.4 the star
// spans about y 1.0 to 14.4.
void star(Canvas& c, const Ramp& r, float cx = 8, float cy = 8.4f, float outer = 7.4f) {
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -static_cast<float>(M_PI) / 2 + i * static_cast<float>(M_PI) / 5;
        const float rad = i % 2 == 0 ? outer : outer * 0.45f;
        pts.push_back(c.p(cx + rad * std::cos(a), cy + rad * std::sin(a)));
    }
    draw::shadedPolygon(c.img, pts, r);
}

// Each branch is one symbol, matched by its exact name. A new symbol needs only a new branch
// before the final else, with coordinates kept within 0 to 16.
void paint(Canvas& c, const std::string& name, const ArtContext& ctx) {
    const Rgba ink = ctx.color("ink"), white = ctx.color("white");
    if (name == "coin") {
        c.ball(8, 8, 7, 7, ctx.ramp("gold"));
        // The border takes whole pixels, so the scaled values are truncated. At k = 0.625 the
        // position 3.5 becomes 2 and the side 9 becomes 5, while the thickness would become 0
        // without the lower limit of 1.
        draw::roundRectBorder(c.img,
                              {static_cast<int>(3.5f * c.k), static_cast<int>(3.5f * c.k),
                               static_cast<int>(9 * c.k), static_cast<int>(9 * c.k)},
                              static_cast<int>(4.5f * c.k), std::max(1, static_cast<int>(c.k)),
                              ctx.color("gold1"));
        c.stroke(8, 5, 8, 11, 1.6f, ctx.color("gold1"));
        c.stroke(7.6f, 5, 7.6f, 10.6f, 0.8f, ctx.color("gold4"));
    } else if (name == "coins") {
        // Stacked from the bottom up, at y 12.5, 9.9 and 7.3, so that each coin overlaps the one
        // beneath it; the top coin follows at y 5.
        for (int i = 0; i < 3; ++i) c.ball(8, 12.5f - i * 2.6f, 6.5f, 2.6f, ctx.ramp("gold"));
        c.ball(8, 5, 6.5f, 3.0f, ctx.ramp("gold"));
        c.oval(8, 5, 3.5f, 1.2f, ctx.color("gold2"));
    } else if (name == "goldbag") {
        c.ball(8, 10.5f, 6.5f, 5.2f, ctx.ramp("sand"));
        c.shaded({{5.5f, 2}, {10.5f, 2}, {9, 5.6f}, {7, 5.6f}}, ctx.ramp("sand"));
        c.stroke(6, 5.3f, 10, 5.3f, 1.2f, ctx.color("red2"));
        c.ball(8, 10.8f, 2.6f, 2.6f, ctx.ramp("gold"));
        c.stroke(8, 9.3f, 8, 12.3f, 0.9f, ctx.color("gold1"));
    } else if (name == "meat") {
        // The bone comes first because its lower end, at (11, 5), lies inside the meat's ellipse
        // and is covered by it.
        c.stroke(11, 5, 14, 2, 2.2f, ctx.color("grey4"));
        c.ball(14.2f, 1.9f, 1.4f, 1.4f, ctx.ramp("grey"));
        c.ball(13.0f, 1.3f, 1.3f, 1.3f, ctx.ramp("grey"));
        c.ball(7, 9, 6.4f, 5.6f, ctx.ramp("red"));
        c.oval(5.2f, 7.0f, 2.2f, 1.3f, ctx.color("red4"));
        c.oval(8.5f, 12.4f, 3.2f, 1.0f, ctx.color("brown2"));
    } else if (name == "gear") {
        // Eight spokes run from the centre to radius 7. The disc of radius 5.4 then hides their
        // inner parts, so only the teeth stay visible around it.
        for (int i = 0; i < 8; ++i) {
            const float a = i * static_cast<float>(M_PI) / 4;
            c.stroke(8, 8, 8 + 7 * std::cos(a), 8 + 7 * std::sin(a), 3.0f, ctx.color("grey3"));
        }
        c.ball(8, 8, 5.4f, 5.4f, ctx.ramp("grey"));
        c.oval(8, 8, 2.0f, 2.0f, ink);
    } else if (name == "lock") {
        // The shackle's legs end at y 7, exactly where the body begins, so the body has to be
        // drawn after them to cover their ends.
        c.stroke(5.5f, 7, 5.5f, 4.5f, 1.8f, ctx.color("grey3"));
        c.stroke(10.5f, 7, 10.5f, 4.5f, 1.8f, ctx.color("grey3"));
        c.stroke(5.5f, 4.2f, 10.5f, 4.2f, 1.8f, ctx.color("grey3"));
        c.shaded({{3, 7}, {13, 7}, {13, 14.5f}, {3, 14.5f}}, ctx.ramp("gold"));
        c.oval(8, 10, 1.3f, 1.3f, ink);
        c.stroke(8, 10, 8, 12.5f, 1.0f, ink);
    } else if (name == "play") {
        badge(c, ctx.ramp("red"));
        c.poly({{6, 4.5f}, {12, 8}, {6, 11.5f}}, white);
    } else if (name == "attention") {
        badge(c, ctx.ramp("red"));
        c.stroke(8, 3.8f, 8, 9.2f, 2.4f, white);
        c.oval(8, 12, 1.3f, 1.3f, white);
    } else if (name == "star") {
        star(c, ctx.ramp("gold"));
    } else if (name == "star_off") {
        star(c, ctx.ramp("navy"));
    } else if (name == "cross") {
        c.stroke(4, 4, 12, 12, 3.0f, white);
        c.stroke(12, 4, 4, 12, 3.0f, white);
    } else if (name == "fire") {
        badge(c, ctx.ramp("red"));
        c.poly({{8, 2.5f}, {11.5f, 7}, {12, 10.5f}, {8, 13.5f}, {4, 10.5f}, {4.8f, 6.8f}, {6.5f, 8.5f}},
               ctx.color("orange3"));
        c.poly({{8, 6.5f}, {10, 9.5f}, {8, 12.5f}, {6, 10}}, ctx.color("yellow4"));
    } else if (name == "water") {
        badge(c, ctx.ramp("blue"));
        c.poly({{8, 2.5f}, {11, 8}, {5, 8}}, ctx.color("blue4"));
        c.ball(8, 9.5f, 3.4f, 3.6f, ctx.ramp("ice"));
    } else if (name == "tree") {
        badge(c, ctx.ramp("green"));
        c.shaded({{3.5f, 12.5f}, {5, 6}, {9, 3}, {12.5f, 3.5f}, {12, 8}, {8.5f, 12}}, ctx.ramp("green"));
        c.stroke(4, 12, 10.5f, 5.5f, 0.9f, ctx.color("green4"));
    } else if (name == "light") {
        badge(c, ctx.ramp("yellow"));
        // The rays start at radius 3, the edge of the disc drawn next, which covers their inner
        // ends and leaves no gap.
        for (int i = 0; i < 8; ++i) {
            const float a = i * static_cast<float>(M_PI) / 4;
            c.stroke(8 + 3 * std::cos(a), 8 + 3 * std::sin(a), 8 + 6 * std::cos(a), 8 + 6 * std::sin(a), 1.2f,
                     white);
        }
        c.ball(8, 8, 3, 3, ctx.ramp("yellow"));
        c.oval(8, 8, 2, 2, white);
    } else if (name == "dark") {
        badge(c, ctx.ramp("purple"));
        // The crescent is what remains of this yellow disc once a purple one, shifted up and to
        // the right, covers most of it. Moving either centre changes the crescent's thickness, now
        // about 3 units at its widest.
        c.oval(8, 8, 4.8f, 4.8f, ctx.color("yellow3"));
        c.oval(10, 6.5f, 4.3f, 4.3f, ctx.color("purple2"));
        c.oval(10, 6.5f, 4.3f, 4.3f, ctx.color("purple2"));
    } else if (name == "thunder") {
        badge(c, ctx.ramp("orange"));
        c.poly({{9.5f, 2}, {4.5f, 9}, {7.8f, 9}, {6.5f, 14}, {11.5f, 6.8f}, {8.2f, 6.8f}},
               ctx.color("yellow4"));
    } else if (name == "arrow_down" || name == "arrow_up") {
        const bool down = name == "arrow_down";
        // Mirrors y about the middle of the grid for the upward arrow: the tip at 15 moves to 1.
        // Only y is mirrored, so the highlight stays on the left in both directions.
        auto y = [&](float v) { return down ? v : 16 - v; };
        c.poly({{5, y(1)}, {11, y(1)}, {11, y(7)}, {15, y(7)}, {8, y(15)}, {1, y(7)}, {5, y(7)}},
               ctx.color("yellow3"));
        c.poly({{6, y(2)}, {8, y(2)}, {8, y(8)}, {6, y(8)}}, ctx.color("yellow4"));
    } else if (name == "search") {
        // The handle starts inside the lens and is drawn first, so the rim covers its end.
        c.stroke(10.5f, 10.5f, 14.5f, 14.5f, 2.6f, ctx.color("brown2"));
        c.oval(7, 7, 5.4f, 5.4f, ctx.color("grey4"));
        c.ball(7, 7, 4.2f, 4.2f, ctx.ramp("ice"));
    } else if (name == "new") {
        c.poly({{1, 4}, {15, 4}, {15, 12}, {1, 12}}, ctx.color("red2"));
    } else {
        // An unknown name stops here instead of giving a blank icon; icon does not catch the
        // exception, so it reaches the caller.
        throw std::runtime_error("no icon named " + name);
    }
}

}  // namespace

Image icon(const std::string& name, int size, const ArtContext& ctx) {
    // Icons are drawn at half size and doubled, so their pixels match the chunky interface pixels.
    const int factor = size >= 24 ? 2 : 1;
    // Two pixels less than the frame leaves a margin of one pixel on every side for the outline.
    // Size 24 gives a canvas of 10 in a frame of 12, and size 16 a canvas of 14 in a frame of 16.
    Canvas c(size / factor - 2);
    paint(c, name, ctx);
    Image framed(size / factor, size / factor);
    framed.copy(c.img, 1, 1);
    // Outlining comes before scaling, so the outline is enlarged with the picture and keeps the
    // same pixel size.
    draw::outline(framed, ctx.color("ink"), name == "cross");
    Image out(size, size);
    out.copy(framed.scaled(factor), 0, 0);
    return out;
}

}  // namespace artgen
