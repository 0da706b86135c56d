/*
 * Paints the scenery that sets one field theme apart from another, straight into the picture a
 * Scene holds. The functions at the bottom look the theme's name up in one table, which yields
 * painters for the horizon, the ground and the foreground, plus a tree-line flag. Painters place
 * things by fractions of the picture's width and by depth between horizon and bottom. Many solid
 * objects are built on a separate layer that gets an ink outline, while glows and haze go on the
 * picture directly. Later strokes cover earlier ones and some painters read pixels back, so the
 * order of calls shapes the result. Random detail comes from generators seeded with the scene's
 * seed.
 */
#include "FieldLandmarks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "Draw.h"
#include "FieldScene.h"
#include "Landscape.h"
#include "Widgets.h"

namespace artgen::landmarks {

namespace {

using draw::Point;
using landscape::Rng;

// The default outline colour, also used as a plain fill for the snowman's hat and the lamp posts.
const Rgba kInk{26, 20, 35, 255};
// Besides highlights this serves as the mask colour in mesa and canyonWall, where the white is
// recoloured before the layer reaches the picture.
const Rgba kWhite{255, 255, 255, 255};

// Returned as float so that fractions of the width, and divisions such as W(s) / 2, keep their
// decimals until the final cast to a pixel.
float W(const Scene& s) {
    return static_cast<float>(s.img.width());
}
float H(const Scene& s) {
    return static_cast<float>(s.img.height());
}
// The row `d` of the way from the horizon (0) to the picture's bottom (1).
float at(const Scene& s, float d) {
    // With the horizon at row 80 in a picture 200 high, d = 0.25 gives row 110. At d = 1 the
    // result equals the height, which is one row below the last pixel row.
    return s.horizon + d * (H(s) - s.horizon);
}
// The level indexes the ramp without a check here. Callers in this file pass 1 to 4 and use the
// higher levels for lit faces.
Rgba shade(const Scene& s, const std::string& ramp, int level) {
    return s.palette.ramp(ramp)[level];
}

// Paints on a layer of its own, outlines the layer in ink and lays it over the picture.
void outlined(const Scene& s, const std::function<void(Image&)>& paint, Rgba ink = kInk) {
    // The layer has the size of the picture, so painters use picture coordinates and the result
    // goes back at 0, 0. Every call costs a full-size image, which is a reason to group shapes
    // that may share an outline.
    Image layer(s.img.width(), s.img.height());
    paint(layer);
    // The outline is taken after all shapes are down, so ink follows their joint silhouette and no
    // line appears where two shapes of one object overlap. Doing it on the layer also keeps the
    // background out of the silhouette.
    draw::outline(layer, ink);
    s.img.draw(layer, 0, 0);
}

void tree(const Scene& s, const std::string& kind, float x, float groundY, float size, int shadeLevel) {
    // landscape::tree picks its kind from the theme, so a copy carries the wanted kind and the
    // scene's own theme stays as it is.
    Theme t = s.t;
    t.tree = kind;
    landscape::tree(s.img, static_cast<int>(x), static_cast<int>(groundY), static_cast<int>(size), t,
                    shadeLevel);
}

// A band winding from the bottom towards the horizon, `half` wide near the viewer; `cobbles` lays
// stones in it.
void winding(const Scene& s, float swing, float half, Rgba edge, Rgba core, bool cobbles = false) {
    // Seeding with the scene's seed plus a fixed offset makes the path repeat for a given seed.
    // The offsets used within one theme differ, so its pieces do not share a sequence; changing
    // one reshuffles that piece.
    Rng rng(s.seed + 41);
    // The phase covers about one full turn of the sine, so the seed decides which way the path
    // bends first. Painting starts four rows below the horizon.
    const float phase = rng.unit() * 6.28f, top = s.horizon + 4.0f, h = H(s) - s.horizon;
    for (int y = static_cast<int>(top); y < s.img.height(); ++y) {
        const float d = (y - s.horizon) / h;
        // The centre swings by up to `swing` of the width to either side, and the half width grows
        // from 2 pixels at the horizon. With half = 22 the band reaches 13 pixels to each side at
        // d = 0.5.
        const float cx = W(s) * (0.5f + swing * std::sin(d * 3.5f + phase)), w = 2 + d * half;
        for (int x = static_cast<int>(cx - w); x <= static_cast<int>(cx + w); ++x) {
            // The rim is about one pixel thick far away and three near the viewer.
            const bool rim = x < cx - w + 1 + d * 2 || x > cx + w - 1 - d * 2;
            // Skipped rim pixels leave the ground showing through, which gives the path a ragged
            // edge instead of a hard line.
            if (rim && !draw::ditherOn(x, y, 0.5f)) continue;
            Rgba c = rim ? edge : core;
            // Cobbles: rows of stones whose joints widen with nearness.
            if (cobbles && !rim) {
                // The power below one packs rows close together near the horizon and spreads them
                // towards the viewer: d = 0.1 gives row 7, d = 0.5 row 18, and the whole lower
                // half adds only about ten more.
                const int row = static_cast<int>(std::pow(d, 0.6f) * 28),
                          rowY = y - static_cast<int>(s.horizon);
                // Stones are 3 pixels wide at the horizon and 11 or so at the bottom. The minimum
                // of 3 also keeps the modulo below from dividing by zero.
                const int stone = 3 + static_cast<int>(d * 9);
                // Adding row * stone / 2 shifts each row by half a stone so upright joints do not
                // line up. For a stone of 7, every seventh column and every fourth line become
                // joints in the edge colour.
                if ((x + row * stone / 2) % stone == 0 || rowY % std::max(2, stone / 2 + 1) == 0) c = edge;
            }
            s.img.set(x, y, c);
        }
    }
}

// A puffy cloud of a few shaded balls.
void cloudPuff(Image& img, float cx, float cy, float size, const Ramp& ramp) {
    for (int i = 0; i < 4; ++i) {
        // The balls sit at -1.5, -0.5, 0.5 and 1.5 steps from the centre, the inner two larger.
        // For size 26 the step is 11.7 and the radii are 7.8 and 10.9, so neighbours overlap and
        // the cloud is about 51 pixels wide, nearly twice its size.
        const float px = cx + (i - 1.5f) * size * 0.45f, r = size * (i == 1 || i == 2 ? 0.42f : 0.3f);
        draw::shadedEllipse(img, px, cy - r * 0.3f, r, r * 0.8f, ramp, 4);
    }
}

void glow(Image& img, float x, float y, float r, Rgba c) {
    // The faint halo goes down first, at twice the radius, so that it cannot tint the solid core
    // painted over it.
    draw::ellipse(img, x, y, r * 2, r * 2, c.withAlpha(50));
    draw::ellipse(img, x, y, r, r, c);
}

void lightning(Image& img, float x, float y0, float y1, uint32_t seed, Rgba c) {
    Rng rng(seed);
    float px = x, py = y0;
    while (py < y1) {
        // Each step goes down by at least 6 rows, which is what ends the loop, and the clamp lands
        // the last point exactly on y1. Sideways it wanders up to 7 pixels, so the bolt need not
        // end in the column where it began. If y0 is not above y1, nothing is drawn.
        const float nx = px + (rng.unit() - 0.5f) * 14, ny = std::min(y1, py + 6 + rng.unit() * 8);
        // The wide translucent stroke lies under the thin white one, giving the bolt a coloured
        // glow.
        draw::line(img, px, py, nx, ny, 3, c.withAlpha(110));
        draw::line(img, px, py, nx, ny, 1.2f, kWhite);
        px = nx, py = ny;
    }
}

// A column: shaft, capital and base, `broken` cutting its top off at a slant.
void column(Image& img, float x, float base, float height, float width, const Ramp& stone, bool broken) {
    const float top = base - height;
    if (broken) {
        // The left edge keeps the full height while the middle drops by 30 percent and the right
        // by 18. A column 60 high is thus cut 0, 18 and about 11 pixels down, which leaves a
        // notched slant.
        draw::polygon(img,
                      {{x - width / 2, base},
                       {x + width / 2, base},
                       {x + width / 2, top + height * 0.18f},
                       {x, top + height * 0.3f},
                       {x - width / 2, top}},
                      stone[3]);
    } else {
        img.fillRect({static_cast<int>(x - width / 2), static_cast<int>(top), static_cast<int>(width),
                      static_cast<int>(height)},
                     stone[3]);
        // The capital overhangs the shaft by 2 pixels on each side and laps one row over its top,
        // so there is no gap between them.
        img.fillRect(
            {static_cast<int>(x - width / 2 - 2), static_cast<int>(top - 3), static_cast<int>(width + 4), 4},
            stone[4]);
    }
    // The shaded strip sits right of the centre, as if light came from the left. The max keeps it
    // visible on very thin columns; a width of 9 gives 2 pixels.
    img.fillRect({static_cast<int>(x + width / 6), static_cast<int>(top + 3),
                  std::max(1, static_cast<int>(width / 4)), static_cast<int>(height - 5)},
                 stone[2]);
    // Painted last, so the base covers the foot of the shaded strip, which ends inside these three
    // rows.
    img.fillRect(
        {static_cast<int>(x - width / 2 - 2), static_cast<int>(base - 3), static_cast<int>(width + 4), 3},
        stone[2]);
}

// ---- Each theme's own pieces ----

void meadowHorizon(const Scene& s) {
    // A windmill on the far hills.
    const float x = W(s) * 0.2f, base = s.horizon + 1.0f, size = H(s) / 7;
    outlined(s, [&](Image& l) {
        draw::polygon(l,
                      {{x - size * 0.16f, base},
                       {x + size * 0.16f, base},
                       {x + size * 0.1f, base - size * 0.6f},
                       {x - size * 0.1f, base - size * 0.6f}},
                      shade(s, "sand", 4));
        // This darker slice shares the tower's right edge and lies over the first polygon, so the
        // lit side is simply the part left uncovered.
        draw::polygon(l,
                      {{x + size * 0.02f, base},
                       {x + size * 0.16f, base},
                       {x + size * 0.1f, base - size * 0.6f},
                       {x + size * 0.02f, base - size * 0.6f}},
                      shade(s, "sand", 3));
        draw::polygon(l,
                      {{x - size * 0.15f, base - size * 0.58f},
                       {x + size * 0.15f, base - size * 0.58f},
                       {x, base - size * 0.78f}},
                      shade(s, "red", 2));
        // The hub lies within the roof's height, so the sails have to come after the roof to cross
        // in front of it.
        const float hubY = base - size * 0.62f;
        for (int i = 0; i < 4; ++i) {
            // Quarter turns starting at 0.4 radians, which tilts the cross instead of leaving it
            // upright.
            const float a = 0.4f + i * 1.5708f;
            draw::line(l, x, hubY, x + std::cos(a) * size * 0.5f, hubY + std::sin(a) * size * 0.5f, 2.5f,
                       shade(s, "brown", 3));
        }
        l.fillRect({static_cast<int>(x - size * 0.04f), static_cast<int>(base - size * 0.2f), 3,
                    static_cast<int>(size * 0.2f)},
                   shade(s, "brown", 1));
    });
}

void meadowGround(const Scene& s) {
    // At the bottom the path is about 14 percent of the width across, plus winding's fixed
    // minimum.
    winding(s, 0.18f, W(s) * 0.07f, Rgba{200, 168, 104, 255}, Rgba{232, 208, 152, 255});
}

void fence(const Scene& s, float x0, float x1, float d) {
    // The posts grow with nearness, and the spacing and rails below follow from their height. At d
    // = 0.22 a post is about 15 pixels high and the posts stand some 13 apart.
    const float y = at(s, d), post = 10 + d * 22;
    outlined(s, [&](Image& l) {
        for (float x = x0; x <= x1; x += post * 0.9f)
            l.fillRect({static_cast<int>(x), static_cast<int>(y - post), 3, static_cast<int>(post)},
                       shade(s, "brown", 3));
        // The fractions count from the top of the post, so 0.3 lies at 70 percent of its height
        // above the ground. The extra 3 pixels of rail length cover the width of a last post at
        // x1.
        for (const float rail : {0.3f, 0.65f})
            l.fillRect({static_cast<int>(x0), static_cast<int>(y - post * (1 - rail)),
                        static_cast<int>(x1 - x0 + 3), 2},
                       shade(s, "brown", 4));
    });
}

void meadowNear(const Scene& s) {
    // The tree's foot is 8 pixels from the left edge and the fence runs 4 pixels past the right
    // one, so both are cut by the frame and the middle stays open.
    tree(s, "round", 8, at(s, 0.33f), H(s) / 5, 2);
    fence(s, W(s) * 0.72f, W(s) + 4, 0.22f);
}

void forestHorizon(const Scene& s) {
    // Shafts of light falling through the canopy.
    for (int i = 0; i < 3; ++i) {
        // Each shaft widens from 14 pixels at the top to 22 at the horizon while it slants right.
        // It goes straight on the picture at low alpha, since an ink outline would turn light into
        // a solid shape.
        const float x = W(s) * (0.25f + 0.28f * i);
        draw::polygon(s.img,
                      {{x, 0},
                       {x + 14, 0},
                       {x + 44, static_cast<float>(s.horizon)},
                       {x + 22, static_cast<float>(s.horizon)}},
                      Rgba{255, 248, 192, 40});
    }
    Rng rng(s.seed + 5);
    // The second row stands 3 pixels higher, its trees are 6 smaller and it takes the next shade
    // level; it is painted over the first. Both start 8 pixels outside the picture so that no gap
    // shows at the left edge.
    for (int row = 0; row < 2; ++row)
        for (float x = -8; x < W(s) + 8; x += 7 + rng.below(6))
            tree(s, "pine", x, s.horizon + 2.0f - row * 3, 18 + rng.below(14) - row * 6.0f, row);
}

void forestGround(const Scene& s) {
    // A ring of mushrooms and a mossy stump.
    const float cx = W(s) * 0.32f, cy = at(s, 0.55f);
    outlined(s, [&](Image& l) {
        for (int i = 0; i < 7; ++i) {
            // Seven steps of 0.9 radians reach 5.4, leaving a last gap about as wide as the
            // others. The radii of 26 and 9 flatten the circle so that it seems to lie on the
            // ground.
            const float a = i * 0.9f, x = cx + std::cos(a) * 26, y = cy + std::sin(a) * 9;
            l.fillRect({static_cast<int>(x), static_cast<int>(y - 3), 2, 4}, shade(s, "sand", 4));
            draw::ellipse(l, x + 1, y - 4, 4, 2.5f, shade(s, "red", 2 + i % 2));
            l.set(static_cast<int>(x), static_cast<int>(y - 5), kWhite);
        }
        const float sx = W(s) * 0.66f, sy = at(s, 0.2f);
        l.fillRect({static_cast<int>(sx - 8), static_cast<int>(sy - 9), 16, 9}, shade(s, "brown", 2));
        // The pale cut face overlaps the top of the stump's block, and the smaller, darker ellipse
        // in it reads as a ring.
        draw::ellipse(l, sx, sy - 9, 8, 3, shade(s, "brown", 4));
        draw::ellipse(l, sx, sy - 9, 4, 1.5f, shade(s, "brown", 3));
        draw::ellipse(l, sx - 5, sy - 2, 4, 2, shade(s, "green", 3));
    });
}

void trunk(const Scene& s, float x, float width) {
    const float ground = at(s, 0.45f);
    outlined(s, [&](Image& l) {
        // The trunk starts at row 0, so it seems to go on above the picture, and flares to 1.6
        // times its width over the last 10 rows.
        draw::polygon(l,
                      {{x - width * 0.8f, ground},
                       {x - width / 2, ground - 10},
                       {x - width / 2, 0},
                       {x + width / 2, 0},
                       {x + width / 2, ground - 10},
                       {x + width * 0.8f, ground}},
                      shade(s, "brown", 2));
        for (int i = 0; i < 4; ++i)
            l.fillRect(
                {static_cast<int>(x - width / 2 + 3 + i * width / 4), 0, 1, static_cast<int>(ground - 6)},
                shade(s, "brown", 1));
        l.fillRect({static_cast<int>(x - width / 2 + 1), 0, 2, static_cast<int>(ground - 8)},
                   shade(s, "brown", 3));
        draw::ellipse(l, x, ground - 4, width * 0.6f, 3, shade(s, "green", 3));  // moss on its roots
    });
    // The leaves go on after the layer is merged: they hide where the trunk meets the top of the
    // picture and carry no ink line of their own.
    draw::shadedEllipse(s.img, x, 6, width * 2.2f, 22, s.palette.ramp("green"), 3);
}

void forestNear(const Scene& s) {
    trunk(s, 6, 26);
    trunk(s, W(s) - 10, 20);
}

void lakeGround(const Scene& s) {
    // The lake fills the middle distance; an islet with one tree, reeds on the near shore.
    const Ramp& water = *s.t.far;
    const float shore = at(s, 0.2f);
    for (int y = s.horizon + 2; y < shore + 6; ++y)
        for (int x = 0; x < s.img.width(); ++x) {
            // Two sines of different length make an uneven shore that strays at most 6 rows from
            // `shore`, which is why the row loop runs 6 rows past it. The seed shifts only the
            // longer wave.
            const float edge = shore + 4 * std::sin(x * 0.05f + s.seed % 7) + 2 * std::sin(x * 0.13f);
            if (y > edge) continue;
            // The last two rows before the edge take a ground colour as a rim. Above it the first
            // few rows under the horizon are one level lighter than the rest of the water.
            Rgba c = y > edge - 2 ? (*s.t.ground)[4] : water[y < s.horizon + 6 ? 3 : 2];
            // Since 7 and 37 share no factor, this picks one pixel in every 37 along a row, and
            // the pattern moves 14 columns to the right with each row down. The glints look
            // scattered without using random numbers.
            if (y < edge - 2 && (x * 7 + y * 13) % 37 == 0) c = water[4];
            s.img.set(x, y, c);
        }
    const float ix = W(s) * 0.7f, iy = s.horizon + 10.0f;
    // The islet is painted over the finished water, and its tree after it, with the foot inside
    // the ellipse.
    draw::ellipse(s.img, ix, iy, 24, 5, (*s.t.ground)[3]);
    tree(s, "round", ix, iy + 1, 20, 1);
    Rng rng(s.seed + 17);
    for (int i = 0; i < 22; ++i) {
        // The reeds root 3 to 9 rows below the mean shoreline and are at least 8 tall, so they
        // reach up across the water's edge. They must follow the water, which would otherwise
        // cover them.
        const float x = rng.unit() * W(s), y = shore + 3 + rng.unit() * 6;
        draw::line(s.img, x, y, x + rng.unit() * 2 - 1, y - 8 - rng.below(5), 1, shade(s, "green", 1));
        s.img.fillRect({static_cast<int>(x), static_cast<int>(y - 10), 2, 3}, shade(s, "brown", 2));
    }
    // A little pier reaching out from the right.
    const float px = W(s) * 0.82f;
    outlined(s, [&](Image& l) {
        // The pier narrows from 20 pixels at the shore to 10 at its far end, and that taper alone
        // gives the depth. The boards below shrink by one pixel each, 5 rows apart.
        draw::polygon(l,
                      {{px - 6, shore + 8}, {px + 14, shore + 8}, {px + 8, shore - 14}, {px - 2, shore - 14}},
                      shade(s, "brown", 3));
        for (int i = 0; i < 5; ++i)
            l.fillRect({static_cast<int>(px - 4 + i * 0.6f), static_cast<int>(shore + 6 - i * 5), 16 - i, 1},
                       shade(s, "brown", 2));
    });
}

void lakeNear(const Scene& s) {
    // The fireflies that give the lake its name.
    Rng rng(s.seed + 23);
    for (int i = 0; i < 40; ++i) {
        // The range begins 30 rows above the horizon and spans the ground's height, so fireflies
        // also hang in the air and the lowest 30 rows stay free of them.
        const float x = rng.unit() * W(s), y = s.horizon - 30 + rng.unit() * (H(s) - s.horizon);
        draw::ellipse(s.img, x, y, 3.5f, 3.5f, shade(s, "yellow", 3).withAlpha(90));
        draw::ellipse(s.img, x, y, 1.5f, 1.5f, shade(s, "yellow", 4));
        s.img.set(static_cast<int>(x), static_cast<int>(y), kWhite);
    }
    // Painted after the fireflies, so those behind the tree are covered by it.
    tree(s, "round", W(s) - 6, at(s, 0.3f), H(s) / 6, 2);
}

void caveHorizon(const Scene& s) {
    const Ramp& rock = *s.t.mid;
    for (const float fx : {0.18f, 0.84f}) {
        const float x = W(s) * fx;
        outlined(
            s,
            [&](Image& l) {
                // A pillar from the roof to just below the horizon, pinched at around 40 percent
                // of the way down. The two sides pinch at slightly different heights, which keeps
                // it from looking turned on a lathe.
                draw::polygon(l,
                              {{x - 10, s.horizon + 3.0f},
                               {x - 5, s.horizon * 0.4f},
                               {x - 9, 0},
                               {x + 9, 0},
                               {x + 5, s.horizon * 0.45f},
                               {x + 12, s.horizon + 3.0f}},
                              rock[2]);
                draw::polygon(l,
                              {{x - 4, s.horizon + 2.0f},
                               {x - 2, s.horizon * 0.5f},
                               {x + 1, s.horizon * 0.5f},
                               {x + 2, s.horizon + 2.0f}},
                              rock[3]);
            },
            rock[0]);
    }
    // A crystal cluster glowing on the far floor.
    const float cx = W(s) * 0.55f;
    // The halo is laid first so that the crystals stand in front of their own light.
    draw::ellipse(s.img, cx, s.horizon - 6.0f, 30, 20, (*s.t.detail)[3].withAlpha(50));
    for (int i = -2; i <= 2; ++i)
        tree(s, "crystal", cx + i * 7, s.horizon + 3.0f, 22 - std::abs(i) * 5.0f, 2);
}

void caveGround(const Scene& s) {
    const Ramp& glowRamp = *s.t.detail;
    const float x = W(s) * 0.62f, y = at(s, 0.42f);
    // Three ellipses, each smaller and a little higher than the one before, leave a dark bank that
    // shows widest along the near side.
    draw::ellipse(s.img, x, y, 52, 13, (*s.t.ground)[1]);
    draw::ellipse(s.img, x, y - 1, 48, 11, glowRamp[2]);
    draw::ellipse(s.img, x - 6, y - 2, 30, 6, glowRamp[3]);
    for (int i = 0; i < 6; ++i)
        s.img.fillRect({static_cast<int>(x - 36 + i * 13), static_cast<int>(y - 4 + i % 3 * 3), 5, 1},
                       glowRamp[4]);
}

void stalagmite(const Scene& s, float x, float base, float height, float width) {
    const Ramp& rock = *s.t.mid;
    outlined(
        s,
        [&](Image& l) {
            // `width` is measured from the centre, so the foot is twice that wide. The tip leans
            // right by 15 percent of it.
            draw::polygon(l, {{x - width, base}, {x + width, base}, {x + width * 0.15f, base - height}},
                          rock[2]);
            // The lit left face stops at 95 percent of the height, which keeps its point inside
            // the darker shape beneath.
            draw::polygon(
                l, {{x - width, base}, {x - width * 0.2f, base}, {x + width * 0.1f, base - height * 0.95f}},
                rock[3]);
        },
        rock[0]);
}

void caveNear(const Scene& s) {
    // The tall spike is painted first and the short one beside it overlaps its foot. The feet are
    // at slightly different depths, so the group does not stand in one line.
    stalagmite(s, 10, at(s, 0.42f), H(s) * 0.22f, 14);
    stalagmite(s, 30, at(s, 0.38f), H(s) * 0.1f, 7);
    stalagmite(s, W(s) - 14, at(s, 0.3f), H(s) * 0.16f, 11);
    tree(s, "crystal", W(s) - 34, at(s, 0.36f), 30, 3);
}

void desertHorizon(const Scene& s) {
    const float x = W(s) * 0.7f, base = s.horizon + 2.0f, size = H(s) * 0.15f;
    outlined(s, [&](Image& l) {
        draw::polygon(l, {{x - size, base}, {x, base - size * 0.8f}, {x + size, base}}, shade(s, "sand", 3));
        // The shaded face covers the right part of the full triangle. Its lower corner lies right
        // of the middle, so the ridge runs slanted and the pyramid seems turned towards the
        // viewer.
        draw::polygon(l, {{x, base - size * 0.8f}, {x + size, base}, {x + size * 0.2f, base}},
                      shade(s, "sand", 1));
        for (int i = 1; i < 6; ++i) {
            const float y = base - size * 0.8f * i / 6;
            // At i of 6 steps up, the pyramid's half width has shrunk by the same share: the third
            // course lies halfway up and starts half of `size` left of the centre. Each line ends
            // at the centre, so it marks the lit side.
            const float half = size * (1 - i / 6.0f);
            l.fillRect({static_cast<int>(x - half), static_cast<int>(y), static_cast<int>(half), 1},
                       shade(s, "sand", 2));
        }
    });
    // A smaller pyramid without ink or courses, which makes it seem further away.
    draw::polygon(s.img,
                  {{x - size * 1.7f, base}, {x - size * 1.3f, base - size * 0.3f}, {x - size * 0.9f, base}},
                  shade(s, "sand", 2));
}

void desertGround(const Scene& s) {
    // Ripples the wind draws in the sand.
    for (int k = 0; k < 9; ++k) {
        const float d = 0.1f + k * 0.1f, y0 = at(s, d);
        for (int x = 0; x < s.img.width(); ++x) {
            // Nearer ripples are longer and higher: the swing grows from 2.4 rows at d = 0.1 to
            // 5.6 at d = 0.9 while the frequency falls. Adding k shifts each ripple against the
            // one before.
            const int y = static_cast<int>(y0 + std::sin(x * (0.05f - d * 0.02f) + k) * (2 + d * 4));
            // The light crest is dithered and the row beneath it is solid and dark, so a ripple
            // looks like a worn ridge with a shadow.
            if (draw::ditherOn(x, y, 0.7f)) s.img.set(x, y, (*s.t.ground)[4]);
            s.img.set(x, y + 1, (*s.t.ground)[2]);
        }
    }
}

void cactus(const Scene& s, float x, float base, float height) {
    const Ramp& g = s.palette.ramp("green");
    // All widths follow from the height. At height 40 the stem is 6.4 wide, the left arm begins
    // 11.5 left of the centre, and its bar spans 9.6 to 3.2, reaching from inside the arm to the
    // stem's edge.
    const float w = height * 0.16f;
    outlined(s, [&](Image& l) {
        draw::roundRect(l,
                        {static_cast<int>(x - w / 2), static_cast<int>(base - height), static_cast<int>(w),
                         static_cast<int>(height)},
                        static_cast<int>(w / 2), g[2]);
        draw::roundRect(l,
                        {static_cast<int>(x - w * 1.8f), static_cast<int>(base - height * 0.7f),
                         static_cast<int>(w * 0.7f), static_cast<int>(height * 0.35f)},
                        static_cast<int>(w / 3), g[2]);
        // This bar joins the left arm to the stem. Without it the arm would float beside the stem
        // and get an outline of its own.
        l.fillRect({static_cast<int>(x - w * 1.5f), static_cast<int>(base - height * 0.42f),
                    static_cast<int>(w), static_cast<int>(w * 0.6f)},
                   g[2]);
        // The right arm sits higher and is a little longer than the left, so the cactus is not
        // symmetrical.
        draw::roundRect(l,
                        {static_cast<int>(x + w * 1.1f), static_cast<int>(base - height * 0.82f),
                         static_cast<int>(w * 0.7f), static_cast<int>(height * 0.4f)},
                        static_cast<int>(w / 3), g[2]);
        l.fillRect({static_cast<int>(x + w * 0.5f), static_cast<int>(base - height * 0.5f),
                    static_cast<int>(w), static_cast<int>(w * 0.6f)},
                   g[2]);
        l.fillRect({static_cast<int>(x - w / 2 + 1), static_cast<int>(base - height + 2), 1,
                    static_cast<int>(height - 4)},
                   g[3]);
    });
}

void desertNear(const Scene& s) {
    cactus(s, W(s) - 22, at(s, 0.36f), H(s) * 0.2f);
    cactus(s, 20, at(s, 0.12f), H(s) * 0.08f);
}

void volcanoHorizon(const Scene& s) {
    const float vx = W(s) * 0.35f, base = s.horizon + 2.0f, top = s.horizon - H(s) * 0.16f;
    draw::polygon(s.img,
                  {{vx - W(s) * 0.3f, base},
                   {vx - W(s) * 0.06f, top},
                   {vx + W(s) * 0.06f, top},
                   {vx + W(s) * 0.3f, base}},
                  (*s.t.far)[1]);
    const Ramp& lava = s.palette.ramp("orange");
    // The crater's half width equals that of the flat summit, so the lava fills it from rim to
    // rim.
    draw::ellipse(s.img, vx, top, W(s) * 0.06f, 3, lava[3]);
    // Lava running down its flanks.
    for (const float side : {-1.0f, 0.6f}) {
        float x = vx + side * 6, y = top + 1;
        while (y < base) {
            // Each 3-row step drifts outward by 2.5 pixels times `side`, with a sine wobble of up
            // to 1.5. The factors -1 and 0.6 send one stream left and a steeper one right.
            const float nx = x + side * 2.5f + std::sin(y * 0.3f) * 1.5f;
            draw::line(s.img, x, y, nx, y + 3, 2, lava[3]);
            x = nx, y += 3;
        }
    }
    for (int i = 0; i < 4; ++i)
        draw::ellipse(s.img, vx + i * 6, s.horizon - H(s) * (0.19f + 0.035f * i), 7 + i * 2.0f, 5.0f + i,
                      s.palette.ramp("grey")[2 + (i % 2)].withAlpha(200));
}

void volcanoGround(const Scene& s) {
    const Ramp& lava = s.palette.ramp("orange");
    winding(s, 0.22f, W(s) * 0.05f, s.palette.ramp("red")[1], lava[3]);
    Rng rng(s.seed + 3);
    for (int i = 0; i < 60; ++i) {
        const int x = rng.below(s.img.width()), y = static_cast<int>(at(s, 0.05f + rng.unit() * 0.95f));
        // Reading the picture back confines the sparks to the river winding has just painted, so
        // the river has to come first. A try that lands on any other colour draws nothing; 60 is
        // the number of tries, not of sparks.
        if (s.img.at(x, y) == lava[3]) s.img.fillRect({x, y, 2, 1}, lava[4]);
    }
}

void boulder(const Scene& s, float x, float y, float size, const Ramp& rock, Rgba crack) {
    outlined(s, [&](Image& l) {
        // The centre is half a size above y but the ellipse reaches down 0.65, so the stone sinks
        // 15 percent of its size below its ground row and does not seem to balance on it.
        draw::shadedEllipse(l, x, y - size * 0.5f, size, size * 0.65f, rock, 3);
        // The two strokes share their lower point, so the crack is one bent line.
        draw::line(l, x - size * 0.4f, y - size * 0.6f, x + size * 0.1f, y - size * 0.3f, 1, crack);
        draw::line(l, x + size * 0.1f, y - size * 0.3f, x + size * 0.4f, y - size * 0.7f, 1, crack);
    });
}

void volcanoNear(const Scene& s) {
    boulder(s, 8, at(s, 0.3f), 22, s.palette.ramp("grey"), s.palette.ramp("orange")[3]);
    boulder(s, W(s) - 12, at(s, 0.45f), 28, s.palette.ramp("grey"), s.palette.ramp("orange")[3]);
    tree(s, "dead", W(s) - 30, at(s, 0.18f), 30, 2);
}

void snowGround(const Scene& s) {
    // A frozen pond and footprints crossing the snow.
    const float x = W(s) * 0.62f, y = at(s, 0.3f);
    draw::ellipse(s.img, x, y, 58, 12, shade(s, "ice", 2));
    // The lighter ice is smaller and one row higher, which leaves a dark lip one row thick at the
    // back and three at the front.
    draw::ellipse(s.img, x, y - 1, 55, 10, shade(s, "ice", 3));
    draw::line(s.img, x - 30, y - 4, x - 10, y - 7, 1, kWhite);
    draw::line(s.img, x + 6, y + 2, x + 28, y - 1, 1, kWhite);
    for (int i = 0; i < 16; ++i) {
        const float d = 0.05f + i * 0.06f, fy = at(s, d);
        // The trail's centre follows a sine in depth, and odd and even prints fall on opposite
        // sides of it. The stride opens from about 3 to 6 pixels each way as the prints come
        // nearer.
        const float fx = W(s) * (0.3f + 0.12f * std::sin(d * 5)) + (i % 2 ? 3 : -3) * (1 + d);
        s.img.fillRect({static_cast<int>(fx), static_cast<int>(fy), 1 + static_cast<int>(d * 3),
                        1 + static_cast<int>(d * 2)},
                       shade(s, "ice", 2));
    }
}

void snowyPine(const Scene& s, float x, float base, float size) {
    tree(s, "pine", x, base, size, 2);
    for (int tier = 0; tier < 3; ++tier) {
        // Snow caps go over the finished pine, each narrower and higher than the last. In shares
        // of `size` above the foot, the lowest spans 0.42 to 0.62 and the highest 0.92 to 1.12.
        const float w = size * (0.5f - tier * 0.12f), yb = base - size * (0.2f + tier * 0.25f);
        draw::polygon(
            s.img,
            {{x - w * 0.5f, yb - size * 0.22f}, {x + w * 0.5f, yb - size * 0.22f}, {x, yb - size * 0.42f}},
            kWhite);
    }
}

void snowNear(const Scene& s) {
    snowyPine(s, 14, at(s, 0.34f), H(s) / 5);
    snowyPine(s, W(s) - 14, at(s, 0.22f), H(s) / 7);
    // A snowman keeping watch.
    const float x = W(s) * 0.86f, y = at(s, 0.6f);
    outlined(s, [&](Image& l) {
        draw::shadedEllipse(l, x, y - 9, 11, 9, s.palette.ramp("ice"), 4);
        draw::shadedEllipse(l, x, y - 24, 8, 7, s.palette.ramp("ice"), 4);
        l.fillRect({static_cast<int>(x - 6), static_cast<int>(y - 34), 12, 3}, kInk);
        l.fillRect({static_cast<int>(x - 4), static_cast<int>(y - 40), 8, 7}, kInk);
        // The scarf is painted after both balls and covers the seam where the head meets the body,
        // around 18 rows above the foot.
        l.fillRect({static_cast<int>(x - 8), static_cast<int>(y - 18), 16, 2}, shade(s, "red", 2));
        l.set(static_cast<int>(x - 3), static_cast<int>(y - 26), kInk),
            l.set(static_cast<int>(x + 2), static_cast<int>(y - 26), kInk);
        l.fillRect({static_cast<int>(x), static_cast<int>(y - 24), 4, 1}, shade(s, "orange", 3));
    });
}

void ruinsHorizon(const Scene& s) {
    // A colonnade, its lintel broken in the middle.
    const Ramp& stone = *s.t.far;
    const float base = s.horizon + 2.0f, height = H(s) * 0.12f;
    outlined(s, [&](Image& l) {
        for (int i = 0; i < 6; ++i) {
            const float x = W(s) * (0.12f + i * 0.15f);
            // The fourth column, at 0.57 of the width, is the broken one. It stands between the
            // two lintel pieces, which end at 0.50 and begin again at 0.62, so the missing stone
            // explains the stump.
            column(l, x, base, height * (i == 3 ? 0.55f : 1.0f), 9, stone, i == 3);
        }
        // The lintel laps over the capitals by a row or so, so columns and beam join into one
        // silhouette.
        l.fillRect({static_cast<int>(W(s) * 0.1f), static_cast<int>(base - height - 8),
                    static_cast<int>(W(s) * 0.4f), 6},
                   stone[4]);
        l.fillRect({static_cast<int>(W(s) * 0.62f), static_cast<int>(base - height - 8),
                    static_cast<int>(W(s) * 0.28f), 6},
                   stone[4]);
        l.fillRect({static_cast<int>(W(s) * 0.1f), static_cast<int>(base - height - 3),
                    static_cast<int>(W(s) * 0.4f), 1},
                   stone[2]);
    });
}

void rubble(const Scene& s, int count, const Ramp& stone) {
    Rng rng(s.seed + 29);
    for (int i = 0; i < count; ++i) {
        // Depth sets both the row and the size, from about 4 pixels far away to 11 near.
        const float d = 0.1f + rng.unit() * 0.85f, x = rng.unit() * W(s), y = at(s, d), size = 3 + d * 9;
        // One layer per stone, so stones that overlap keep separate outlines. The price is a
        // full-size image for each.
        outlined(s, [&](Image& l) {
            l.fillRect({static_cast<int>(x), static_cast<int>(y - size * 0.6f), static_cast<int>(size),
                        static_cast<int>(size * 0.6f)},
                       stone[3]);
            l.fillRect({static_cast<int>(x), static_cast<int>(y - size * 0.6f), static_cast<int>(size), 1},
                       stone[4]);
        });
    }
}

// Flagstones in rows that deepen towards the viewer; `half` is the paving's half width at depth d.
void flagstones(const Scene& s, const Ramp& stone, const std::function<float(float d, int y)>& half) {
    const auto rowOf = [&](int y) {
        // The same curve as for the cobbles, with 22 rows from horizon to bottom: the power makes
        // rows thin far away and deep near the viewer.
        return static_cast<int>(std::pow((y - s.horizon) / (H(s) - s.horizon), 0.6f) * 22);
    };
    for (int y = s.horizon + 4; y < s.img.height(); ++y) {
        const float d = (y - s.horizon) / (H(s) - s.horizon);
        const int row = rowOf(y), tile = static_cast<int>(8 + d * 26);
        const float w = half(d, y);
        for (int x = static_cast<int>(W(s) / 2 - w); x <= static_cast<int>(W(s) / 2 + w); ++x) {
            // A pixel is a joint on the last line of its row, where the next line already belongs
            // to another, or at a tile boundary shifted by half a tile per row. Adding 1000 * tile
            // leaves the boundaries in place but keeps the sum positive for x left of the picture,
            // where C++ division and remainder would round towards zero.
            const bool joint = rowOf(y + 1) != row || (x + row * tile / 2 + 1000 * tile) % tile == 0;
            // About one flag in three is lighter. With tile 20, row 3 and x = 45 the sum is 20075,
            // so the tile number is 1003; 3 + 1003 leaves 1 when divided by 3, which gives
            // stone[3].
            s.img.set(x, y,
                      joint                                                   ? stone[2]
                      : (row + (x + row * tile / 2 + 1000 * tile) / tile) % 3 ? stone[3]
                                                                              : stone[4]);
        }
    }
}

void ruinsGround(const Scene& s) {
    // Flagstones of the old square, half buried in the sand.
    flagstones(s, s.palette.ramp("sand"), [&](float d, int y) {
        // A fast sine times a slow one makes the edge waver in some stretches and run smooth in
        // others. The swing is at most about 4 pixels far away and 14 near the viewer.
        return W(s) * (0.06f + d * 0.16f) + (4 + d * 10) * std::sin(y * 0.23f) * std::sin(y * 0.05f);
    });
    rubble(s, 8, s.palette.ramp("grey"));
}

void ruinsNear(const Scene& s) {
    const Ramp& stone = s.palette.ramp("grey");
    outlined(s, [&](Image& l) {
        column(l, 14, at(s, 0.4f), H(s) * 0.3f, 18, stone, true);
        draw::ellipse(l, W(s) - 20, at(s, 0.36f) - 8, 16, 9, stone[3]);  // a fallen drum
        draw::ellipse(l, W(s) - 26, at(s, 0.36f) - 8, 6, 8, stone[4]);
    });
    for (int i = 0; i < 12; ++i)  // ivy on the broken column
        draw::ellipse(s.img, 8 + (i * 5) % 14, at(s, 0.4f) - 20 - i * 6.0f, 3, 2,
                      shade(s, "green", 2 + i % 2));
}

// Rock in layers: the canyon's red bands over brown.
Rgba stratum(const Scene& s, int layer, int lit) {
    // Layers repeat in fours: the third takes the theme's far colours, the rest are brown, and the
    // first is one level lighter. A negative layer, above the nominal top, matches neither test
    // and stays plain brown.
    const Ramp& band = layer % 4 == 2 ? *s.t.far : s.palette.ramp("brown");
    // The clamp keeps the index within 1 to 4, so the extra step of light cannot run past the
    // ramp.
    return band[std::clamp(lit + (layer % 4 == 0 ? 1 : 0), 1, 4)];
}

void mesa(const Scene& s, float x, float width, float height) {
    const float base = s.horizon + 3.0f, top = base - height;
    // The mesa is first a white stencil: only its opaque pixels are then recoloured as rock, so
    // the strata follow the shape without any clipping code.
    Image l(s.img.width(), s.img.height());
    draw::polygon(l,
                  {{x - width * 0.6f, base},
                   {x - width * 0.42f, top},
                   {x + width * 0.42f, top},
                   {x + width * 0.6f, base}},
                  kWhite);
    for (int y = 0; y < l.height(); ++y)
        for (int px = 0; px < l.width(); ++px) {
            if (l.at(px, y).transparent()) continue;
            // Five layers fill the height, bent by up to 2 rows. With height 26, a pixel 13 rows
            // below the top gives 65 / 26, hence layer 2, a far-coloured band. The height must not
            // be zero.
            const int layer = static_cast<int>((y - top + 2 * std::sin(px * 0.2f)) * 5 / height);
            l.set(px, y, stratum(s, layer, px > x + width * 0.2f ? 1 : 2));
        }
    l.fillRect(
        {static_cast<int>(x - width * 0.42f), static_cast<int>(top), static_cast<int>(width * 0.84f), 1},
        s.palette.ramp("sand")[3]);
    // The outline has to wait until the strata are done. Drawn earlier, its ink would be opaque
    // too and be recoloured as rock.
    draw::outline(l, kInk);
    s.img.draw(l, 0, 0);
}

void canyonHorizon(const Scene& s) {
    mesa(s, W(s) * 0.24f, W(s) * 0.26f, H(s) * 0.13f);
    mesa(s, W(s) * 0.74f, W(s) * 0.34f, H(s) * 0.09f);
    // The wind that names the gorge.
    for (int i = 0; i < 5; ++i) {
        const float y = s.horizon * (0.3f + 0.12f * i), x = W(s) * (0.1f + 0.17f * i);
        // A long, nearly level stroke ends in a short upward flick. Successive gusts lie further
        // right and lower, so they cross the sky at a slant.
        draw::line(s.img, x, y, x + 40, y - 2, 1, kWhite.withAlpha(150));
        draw::line(s.img, x + 40, y - 2, x + 46, y - 6, 1, kWhite.withAlpha(150));
    }
}

void canyonGround(const Scene& s) {
    // A dry riverbed of cracked mud.
    const Ramp& mud = *s.t.ground;
    winding(s, 0.15f, W(s) * 0.12f, mud[1], mud[2]);
    Rng rng(s.seed + 13);
    for (int i = 0; i < 90; ++i) {
        const int x = rng.below(s.img.width()), y = static_cast<int>(at(s, rng.unit()));
        // The ground already painted decides where a crack may start: the pixel must equal mud[3]
        // exactly. A crack runs up to 3 pixels sideways either way and at most 2 rows down.
        if (s.img.at(x, y) == mud[3])
            draw::line(s.img, x, y, x + rng.below(7) - 3.0f, y + rng.below(3), 1, mud[1]);
    }
}

// A layered rock pillar rising at the field's edge.
void canyonWall(const Scene& s, bool left) {
    // x0 lies 4 pixels outside the picture, so the wall has no visible outer side. `step` mirrors
    // one shape for both edges by flipping the sign of every sideways offset.
    const float x0 = left ? -4 : W(s) + 4, edge = left ? W(s) * 0.09f : W(s) * 0.9f, base = at(s, 0.45f);
    const float top = s.horizon * 0.35f, step = left ? 1.0f : -1.0f;
    Image l(s.img.width(), s.img.height());
    std::vector<Point> wall{{x0, top - 10}, {edge - step * 6, top}};
    for (int k = 1; k <= 5; ++k)
        wall.push_back({edge + step * (k % 2 ? 5.0f : -2.0f) + step * k * 3, top + (base - top) * k / 5});
    wall.push_back({x0, base});
    draw::polygon(l, wall, kWhite);
    for (int y = 0; y < l.height(); ++y)
        for (int x = 0; x < l.width(); ++x)
            if (!l.at(x, y).transparent()) {
                // Strata that sag and swell across the rock, lit along its face and rounding away.
                const float fromFace = std::abs(x - edge);
                // Layers are 12 rows thick and shifted by up to 4. Where the wave is zero, a pixel
                // 30 rows below the top falls in layer 2, a band in the theme's far colours.
                const int layer = static_cast<int>((y - top + 4 * std::sin(x * 0.13f + y * 0.02f)) / 12);
                const int lit = fromFace < 4 ? 3 : fromFace < 14 || draw::ditherOn(x, y, 0.5f) ? 2 : 1;
                l.set(x, y, stratum(s, layer, lit));
            }
    // As in mesa, ink comes after the recolouring, which would otherwise turn it into rock.
    draw::outline(l, kInk);
    s.img.draw(l, 0, 0);
}

void canyonNear(const Scene& s) {
    canyonWall(s, true);
    canyonWall(s, false);
}

void swampHorizon(const Scene& s) {
    for (int band = 0; band < 3; ++band) {
        // Three strips of haze, each 4 rows deep, begin 14 and 5 rows above the horizon and 4
        // below it, so the mist lies across the line where land and sky meet.
        const int y = s.horizon - 14 + band * 9;
        for (int x = 0; x < s.img.width(); ++x)
            for (int k = 0; k < 4; ++k)
                if (draw::ditherOn(x, y + k, 0.35f)) s.img.blend(x, y + k, kWhite.withAlpha(120));
    }
}

void swampGround(const Scene& s) {
    Rng rng(s.seed + 5);
    // Naming std::tuple once fixes the list's element type, so the other entries can be plain
    // braces. Each holds the pool's place across the width, its depth and its size.
    for (const auto& [fx, d, size] :
         {std::tuple{0.2f, 0.22f, 34.0f}, {0.7f, 0.12f, 26.0f}, {0.55f, 0.62f, 44.0f}}) {
        // Nearer pools grow with depth and are five times as wide as high. At d = 0.22 and size 34
        // the half width is about 28 and the half height 5.6.
        const float x = W(s) * fx, y = at(s, d), rx = size * (0.6f + d), ry = size * 0.2f * (0.6f + d);
        landscape::water(s.img,
                         {static_cast<int>(x - rx), static_cast<int>(y - ry), static_cast<int>(rx * 2),
                          static_cast<int>(ry * 2)},
                         s.t, s.seed + static_cast<uint32_t>(fx * 100));
        for (int i = 0; i < 4; ++i) {  // lily pads
            // The scatter stays within 60 percent of the half width and 50 percent of the half
            // height, so the centre of a pad lies on the water. The first pad of each pool also
            // gets a pink pixel as its flower.
            const float px = x + (rng.unit() - 0.5f) * rx * 1.2f, py = y + (rng.unit() - 0.5f) * ry;
            draw::ellipse(s.img, px, py, 3 + d * 4, 1.5f + d * 2, shade(s, "green", 2));
            s.img.set(static_cast<int>(px), static_cast<int>(py), shade(s, "green", 1));
            if (i == 0) s.img.set(static_cast<int>(px) + 1, static_cast<int>(py - 1), shade(s, "pink", 3));
        }
    }
}

void mossyTree(const Scene& s, float x, float base, float size) {
    tree(s, "dead", x, base, size, 2);
    for (int i = 0; i < 5; ++i) {
        // Five strands hang from points spread across nearly half the tree's size. The starting
        // height cycles through three values and the length through two, so they do not look
        // combed.
        const float mx = x + (i - 2) * size * 0.12f, my = base - size * (0.6f + 0.05f * (i % 3));
        draw::line(s.img, mx, my, mx + 1, my + size * (0.12f + 0.04f * (i % 2)), 1, shade(s, "green", 3));
    }
}

void swampNear(const Scene& s) {
    mossyTree(s, 12, at(s, 0.35f), H(s) / 4.5f);
    mossyTree(s, W(s) - 16, at(s, 0.25f), H(s) / 6);
    Rng rng(s.seed + 9);  // will-o'-the-wisps
    // Wisps are painted after the trees and may therefore float in front of them. The upward shift
    // of 10 rows lets some hover above the horizon.
    for (int i = 0; i < 9; ++i)
        glow(s.img, rng.unit() * W(s), at(s, rng.unit() * 0.7f) - 10, 1.5f, shade(s, "teal", 4));
}

void floatingIsland(const Scene& s, float x, float y, float width) {
    outlined(s, [&](Image& l) {
        draw::polygon(l,
                      {{x - width / 2, y},
                       {x + width / 2, y},
                       {x + width * 0.1f, y + width * 0.45f},
                       {x - width * 0.15f, y + width * 0.3f}},
                      shade(s, "brown", 2));
        draw::polygon(l, {{x + width * 0.1f, y}, {x + width / 2, y}, {x + width * 0.1f, y + width * 0.45f}},
                      shade(s, "brown", 1));
        l.fillRect({static_cast<int>(x - width / 2), static_cast<int>(y - 2), static_cast<int>(width), 4},
                   shade(s, "green", 3));
        // The waterfall starts just under the grass and is 0.6 of the width long, while the rock
        // reaches down only 0.45, so the water falls free below the island.
        l.fillRect(
            {static_cast<int>(x + width * 0.3f), static_cast<int>(y + 2), 2, static_cast<int>(width * 0.6f)},
            shade(s, "ice", 3));
    });
    // The tree goes on after the island is outlined, with its foot inside the strip of grass.
    tree(s, "round", x - width * 0.15f, y - 1, width * 0.35f, 2);
}

void skyHorizon(const Scene& s) {
    // A rainbow, islands afloat and a sea of cloud below the horizon.
    const float cx = W(s) * 0.45f, cy = s.horizon + 10.0f;
    const char* bands[] = {"red", "orange", "yellow", "green", "blue", "purple"};
    for (int b = 0; b < 6; ++b)
        for (float a = 3.3f; a < 6.1f; a += 0.004f) {
            // Every band is 3 pixels further in than the one before and the inner loop fills 3
            // radii, so the colours adjoin, with red outermost.
            const float r = W(s) * 0.42f - b * 3;
            for (int k = 0; k < 3; ++k)
                s.img.blend(static_cast<int>(cx + std::cos(a) * (r - k)),
                            static_cast<int>(cy + std::sin(a) * (r - k) * 0.8f),
                            shade(s, bands[b], 3).withAlpha(60));
        }
    floatingIsland(s, W(s) * 0.22f, s.horizon - H(s) * 0.17f, 68);
    floatingIsland(s, W(s) * 0.8f, s.horizon - H(s) * 0.1f, 48);
    // Puffs of size 26 are about 51 pixels wide but stand only 22 apart, so they merge into an
    // unbroken bank. Painted last, they cover what reaches down to the horizon.
    for (float x = -10; x < W(s) + 10; x += 22)
        cloudPuff(s.img, x, s.horizon + 2.0f, 26, s.palette.ramp("ice"));
}

void skyGround(const Scene& s) {
    Rng rng(s.seed + 19);
    for (int i = 0; i < 10; ++i) {
        const float d = 0.08f + rng.unit() * 0.9f;
        // Clouds grow from about 10 pixels in size near the horizon to over 30 at the bottom,
        // which gives the empty air a sense of depth.
        cloudPuff(s.img, rng.unit() * W(s), at(s, d), 8 + d * 26, s.palette.ramp("ice"));
    }
}

void skyNear(const Scene& s) {
    cloudPuff(s.img, 4, at(s, 0.5f), 56, s.palette.ramp("ice"));
    cloudPuff(s.img, W(s) - 8, at(s, 0.35f), 44, s.palette.ramp("ice"));
}

void beachHorizon(const Scene& s) {
    // A lighthouse on a rocky headland.
    const float x = W(s) * 0.86f, base = s.horizon + 2.0f, height = H(s) * 0.16f;
    outlined(s, [&](Image& l) {
        draw::polygon(l, {{x - 30, base}, {x - 16, base - 12}, {x + 14, base - 16}, {x + 32, base}},
                      shade(s, "grey", 2));
        draw::polygon(
            l, {{x - 6, base - 12}, {x + 6, base - 12}, {x + 4, base - height}, {x - 4, base - height}},
            kWhite);
        for (int k = 1; k < 4; ++k)
            l.fillRect({static_cast<int>(x - 6), static_cast<int>(base - 12 - (height - 12) * k / 4), 12, 4},
                       shade(s, "red", 2));
        l.fillRect({static_cast<int>(x - 5), static_cast<int>(base - height - 7), 10, 7},
                   shade(s, "yellow", 4));
        draw::polygon(l, {{x - 7, base - height - 7}, {x + 7, base - height - 7}, {x, base - height - 13}},
                      shade(s, "red", 1));
    });
    // The lamp's beam opens leftward from a point to 24 rows at a distance of 70 pixels. It is
    // painted outside the layer, so it tints the sky without an ink border.
    draw::polygon(s.img,
                  {{x, s.horizon - H(s) * 0.16f - 10},
                   {x - 70, s.horizon - H(s) * 0.16f - 22},
                   {x - 70, s.horizon - H(s) * 0.16f + 2}},
                  shade(s, "yellow", 4).withAlpha(70));
}

void beachGround(const Scene& s) {
    // The sea comes up the beach in lines of foam; shells and a starfish on the wet sand.
    const Ramp& sea = *s.t.far;
    const float shore = at(s, 0.16f);
    for (int y = s.horizon + 2; y < shore + 6; ++y)
        for (int x = 0; x < s.img.width(); ++x) {
            const float edge = shore + 3 * std::sin(x * 0.06f) + 2 * std::sin(x * 0.17f + 1);
            if (y > edge + 3) continue;
            // Counted upwards from the wavy edge: three rows of wet sand below it, two of foam
            // above it, then the sea, lighter close under the horizon.
            Rgba c = y > edge ? (*s.t.ground)[2] : y > edge - 2 ? kWhite : sea[y < s.horizon + 8 ? 3 : 2];
            // One sea pixel in 23 along each row glints, and the pattern moves 5 columns left with
            // each row down.
            if (y < edge - 3 && (x + y * 5) % 23 == 0) c = sea[4];
            s.img.set(x, y, c);
        }
    Rng rng(s.seed + 31);
    for (int i = 0; i < 10; ++i) {
        const int x = rng.below(s.img.width()), y = static_cast<int>(at(s, 0.2f + rng.unit() * 0.75f));
        s.img.fillRect({x, y, 3, 2}, shade(s, "pink", 4));
        s.img.set(x + 1, y, shade(s, "pink", 3));
    }
    const float sx = W(s) * 0.4f, sy = at(s, 0.7f);
    for (int i = 0; i < 5; ++i) {
        // Five arms 72 degrees apart, the first pointing straight up because rows count downwards.
        // The slightly smaller vertical reach lays the starfish flat.
        const float a = -1.5708f + i * 1.2566f;
        draw::line(s.img, sx, sy, sx + std::cos(a) * 6, sy + std::sin(a) * 5, 2, shade(s, "orange", 3));
    }
}

void parasol(const Scene& s, float x, float base, float size) {
    outlined(s, [&](Image& l) {
        draw::line(l, x, base, x + size * 0.12f, base - size, 2, shade(s, "brown", 3));
        const float cx = x + size * 0.12f, cy = base - size;
        for (int i = 0; i < 6; ++i) {
            // Six wedges of 30 degrees span the upper half of an ellipse, from left to right. All
            // meet in one point above the pole, and neighbours share an edge, so the cloth is
            // closed while its colours alternate.
            const float a0 = 3.1416f + i * 0.5236f, a1 = a0 + 0.5236f;
            draw::polygon(l,
                          {{cx, cy - size * 0.12f},
                           {cx + std::cos(a0) * size * 0.55f, cy + std::sin(a0) * size * 0.22f + 4},
                           {cx + std::cos(a1) * size * 0.55f, cy + std::sin(a1) * size * 0.22f + 4}},
                          i % 2 ? kWhite : shade(s, "red", 2));
        }
    });
    // The shadow goes on after the parasol, so it darkens the foot of the pole as well as the
    // sand.
    draw::ellipse(s.img, x + 2, base, size * 0.4f, size * 0.08f, kInk.withAlpha(70));
}

void beachNear(const Scene& s) {
    parasol(s, 26, at(s, 0.42f), H(s) / 6);
    boulder(s, W(s) - 14, at(s, 0.3f), 16, s.palette.ramp("grey"), s.palette.ramp("grey")[1]);
}

void fountain(const Scene& s) {
    // A fountain at the far end of the lawn.
    const float x = W(s) * 0.5f, base = at(s, 0.1f);
    outlined(s, [&](Image& l) {
        draw::ellipse(l, x, base, 26, 5, shade(s, "grey", 3));
        draw::ellipse(l, x, base - 1, 22, 3, shade(s, "ice", 3));
        l.fillRect({static_cast<int>(x - 2), static_cast<int>(base - 18), 5, 18}, shade(s, "grey", 4));
        draw::ellipse(l, x, base - 18, 9, 2.5f, shade(s, "grey", 3));
    });
    for (const float side : {-1.0f, 1.0f})
        for (int i = 0; i < 6; ++i)
            draw::ellipse(s.img, x + side * (2 + i * 2.2f), base - 24 + i * i * 0.6f, 1.2f, 1.2f,
                          shade(s, "ice", 4));
}

void gardenGround(const Scene& s) {
    fountain(s);
    // Hedged beds of flowers on both sides of a lawn walk.
    Rng rng(s.seed + 7);
    for (int bed = 0; bed < 4; ++bed) {
        // Beds run from far to near and deepen from about 9 to 23 rows, so a nearer bed covers
        // whatever it overlaps.
        const float d = 0.12f + bed * 0.22f, y = at(s, d), depth = 6 + d * 22;
        for (const float side : {-1.0f, 1.0f}) {
            // The inner edges move apart with depth, from 31 to 71 pixels off the centre, so the
            // lawn between the beds widens towards the viewer. The outer edges lie 4 pixels
            // outside the picture.
            const float inner = W(s) * 0.5f + side * (24 + d * 60), outer = side < 0 ? -4 : W(s) + 4;
            // On the left the outer edge is the smaller x and on the right the inner one; sorting
            // them lets one rectangle serve both sides.
            const float x0 = std::min(inner, outer), x1 = std::max(inner, outer);
            outlined(s, [&](Image& l) {
                const Rect bedRect{static_cast<int>(x0), static_cast<int>(y - depth),
                                   static_cast<int>(x1 - x0), static_cast<int>(depth)};
                l.fillRect(bedRect, shade(s, "brown", 2));
                l.fillRect({bedRect.x, bedRect.y + bedRect.h - 3, bedRect.w, 3},
                           shade(s, "green", 2));  // the hedge
                l.fillRect({bedRect.x, bedRect.y + bedRect.h - 3, bedRect.w, 1}, shade(s, "green", 3));
                const int size = 1 + static_cast<int>(d * 2.5f);
                // One flower for every 14 square pixels: a bed 100 wide and 8.6 deep gets 62. All
                // beds draw from the same generator, so changing this number also moves the
                // flowers in later beds.
                for (int i = 0; i < (x1 - x0) * depth / 14; ++i) {
                    const int fx = static_cast<int>(x0 + rng.unit() * (x1 - x0));
                    // Starting one row down and taking 5 off the depth keeps the flowers' upper
                    // corners above the three rows of hedge. The shallowest bed is over 8 deep, so
                    // the range stays positive.
                    const int fy = static_cast<int>(y - depth + 1 + rng.unit() * (depth - 5));
                    l.fillRect({fx, fy, size, size}, shade(s, i % 3 ? "pink" : "yellow", 3 + i % 2));
                    l.set(fx, fy + size, shade(s, "green", 3));
                }
            });
        }
    }
}

void topiary(const Scene& s, float x, float base, float size) {
    outlined(s, [&](Image& l) {
        l.fillRect(
            {static_cast<int>(x - 2), static_cast<int>(base - size * 0.5f), 4, static_cast<int>(size * 0.5f)},
            shade(s, "brown", 2));
        // The large ball spans 0.4 to 1.1 of `size` above the ground and the small one 1.05 to
        // 1.55. They overlap slightly, and the stem ends inside the large one, so the outline
        // closes round them as one plant.
        draw::shadedEllipse(l, x, base - size * 0.75f, size * 0.35f, size * 0.35f, s.palette.ramp("green"),
                            4);
        draw::shadedEllipse(l, x, base - size * 1.3f, size * 0.25f, size * 0.25f, s.palette.ramp("green"), 4);
        l.fillRect({static_cast<int>(x - size * 0.22f), static_cast<int>(base - 6),
                    static_cast<int>(size * 0.44f), 6},
                   shade(s, "red", 2));
    });
}

void gardenNear(const Scene& s) {
    topiary(s, 16, at(s, 0.42f), H(s) / 6);
    topiary(s, W(s) - 16, at(s, 0.32f), H(s) / 7);
}

void stormHorizon(const Scene& s) {
    // The thunder tower, struck as it is every night.
    const float x = W(s) * 0.64f, base = s.horizon + 2.0f, height = H(s) * 0.13f;
    const Ramp& stone = s.palette.ramp("grey");
    outlined(s, [&](Image& l) {
        draw::polygon(l, {{x - 13, base}, {x + 13, base}, {x + 8, base - height}, {x - 8, base - height}},
                      stone[1]);
        draw::polygon(l, {{x + 2, base}, {x + 13, base}, {x + 8, base - height}, {x + 2, base - height}},
                      stone[0]);
        l.fillRect({static_cast<int>(x - 11), static_cast<int>(base - height - 6), 22, 6}, stone[2]);
        // The tip of this spire lies 24 rows above the tower's height as counted from the horizon,
        // and the bolt below ends on that same row; moving one means moving the other.
        draw::polygon(l, {{x - 9, base - height - 6}, {x + 9, base - height - 6}, {x, base - height - 26}},
                      stone[1]);
        for (int k = 1; k < 4; ++k)
            l.fillRect({static_cast<int>(x - 2), static_cast<int>(base - height * k / 4), 3, 4},
                       shade(s, "yellow", 3));
    });
    // Heavy clouds over it, and the bolt that strikes it.
    const float clouds = s.horizon * 0.33f;
    // The bolt is drawn after the tower and before the clouds, so it strikes in front of the stone
    // while its start is hidden in the cloud bank.
    lightning(s.img, x + 1, clouds, s.horizon - height - 24.0f, s.seed, shade(s, "yellow", 4));
    for (float cx = -10; cx < W(s) + 10; cx += 30)
        cloudPuff(s.img, cx, clouds + std::sin(cx) * 6, 34, s.palette.ramp("grey"));
}

void stormGround(const Scene& s) {
    Rng rng(s.seed + 3);
    for (int i = 0; i < 7; ++i) {
        const float d = 0.1f + rng.unit() * 0.85f, x = rng.unit() * W(s), y = at(s, d);
        draw::ellipse(s.img, x, y, 8 + d * 22, 2 + d * 5, shade(s, "navy", 2));
        // A lighter, smaller patch up and to the left of the puddle's centre stands for the sky
        // reflected in it.
        draw::ellipse(s.img, x - 2, y - 1, 5 + d * 14, 1 + d * 2, shade(s, "navy", 3));
    }
    rubble(s, 6, s.palette.ramp("grey"));
}

void stormNear(const Scene& s) {
    // The seed differs by one from that of the bolt at the tower, so the two do not share a shape.
    lightning(s.img, W(s) * 0.12f, s.horizon * 0.4f, s.horizon - 20.0f, s.seed + 1, shade(s, "yellow", 4));
    Rng rng(s.seed + 8);
    // Rain scales with area: a picture of 320 by 200 gets 106 streaks. They fall over everything
    // painted so far, while the dead tree comes afterwards and stands in front of them.
    for (int i = 0; i < s.img.width() * s.img.height() / 600; ++i) {  // rain
        const float x = rng.unit() * W(s), y = rng.unit() * H(s);
        draw::line(s.img, x, y, x - 2, y + 6, 1, shade(s, "ice", 3).withAlpha(90));
    }
    tree(s, "dead", 12, at(s, 0.3f), H(s) / 6, 2);
}

void castleHorizon(const Scene& s) {
    // The old capital's roofs crowd round the castle.
    castle(s.img, static_cast<int>(W(s) * 0.62f), s.horizon + 2, static_cast<int>(H(s) / 7), s.palette);
    Rng rng(s.seed + 2);
    // All the houses share one layer, so where two overlap the ink runs round both and they read
    // as a huddle of roofs.
    outlined(s, [&](Image& l) {
        for (float x = -4; x < W(s); x += 14 + rng.below(8)) {
            // This keeps a gap of 48 pixels to each side of the castle's position. A skipped house
            // draws no size or colour, but the loop still draws its spacing.
            if (std::abs(x - W(s) * 0.62f) < 48) continue;
            const float w = 12 + rng.below(6), h = 8 + rng.below(10), base = s.horizon + 3.0f;
            l.fillRect(
                {static_cast<int>(x), static_cast<int>(base - h), static_cast<int>(w), static_cast<int>(h)},
                shade(s, "sand", 3));
            // The eaves overhang the wall by 2 pixels on each side. The draw for the roof colour
            // is part of the shared sequence, so removing it would change the houses that follow.
            draw::polygon(l, {{x - 2, base - h}, {x + w + 2, base - h}, {x + w / 2, base - h - 7}},
                          shade(s, rng.below(2) ? "red" : "blue", 2));
            l.fillRect({static_cast<int>(x + w / 2 - 1), static_cast<int>(base - h + 3), 2, 2},
                       shade(s, "yellow", 4));
        }
    });
}

void castleGround(const Scene& s) {
    winding(s, 0.1f, W(s) * 0.09f, shade(s, "grey", 2), shade(s, "grey", 3), true);
}

void lampPost(const Scene& s, float x, float base, float height) {
    outlined(s, [&](Image& l) {
        l.fillRect({static_cast<int>(x - 1), static_cast<int>(base - height), 3, static_cast<int>(height)},
                   kInk);
        l.fillRect({static_cast<int>(x - 4), static_cast<int>(base - 3), 9, 3}, kInk);
        l.fillRect({static_cast<int>(x - 4), static_cast<int>(base - height - 9), 9, 9},
                   shade(s, "yellow", 4));
        draw::polygon(l, {{x - 6, base - height - 9}, {x + 6, base - height - 9}, {x, base - height - 15}},
                      kInk);
    });
    // The light is laid over the outlined post, so it brightens the lamp, part of the pole and the
    // scenery behind them alike.
    draw::ellipse(s.img, x, base - height - 4, 16, 14, shade(s, "yellow", 4).withAlpha(60));
    s.img.fillRect({static_cast<int>(x + 2), static_cast<int>(base - height * 0.7f), 8, 12},
                   shade(s, "red", 2));  // a banner
}

void castleNear(const Scene& s) {
    lampPost(s, 14, at(s, 0.42f), H(s) / 5);
    lampPost(s, W(s) - 16, at(s, 0.3f), H(s) / 6.5f);
}

void templeHorizon(const Scene& s) {
    // The temple front and, between its columns, the gate itself, glowing.
    const Ramp& stone = s.palette.ramp("grey");
    const float x = W(s) * 0.5f, base = s.horizon + 3.0f, height = H(s) * 0.15f, half = W(s) * 0.3f;
    outlined(s, [&](Image& l) {
        for (int k = 0; k < 3; ++k)
            l.fillRect({static_cast<int>(x - half - 6 + k * 3), static_cast<int>(base - 3 - k * 3),
                        static_cast<int>(half * 2 + 12 - k * 6), 3},
                       stone[3 + k % 2]);
        for (int i = 0; i < 4; ++i) {
            // Four columns are spread evenly between points 8 pixels inside each end, which leaves
            // the centre free. On a picture 320 wide the middle two stand 29 pixels off centre,
            // clear of the gate's half width of 16.
            const float cx = x - half + 8 + i * (half * 2 - 16) / 3;
            column(l, cx, base - 9, height, 10, stone, false);
        }
        // The beam's lower edge meets the upper edge of the capitals, which rise 3 rows above the
        // shafts, so neither a gap nor an overlap shows.
        l.fillRect({static_cast<int>(x - half - 4), static_cast<int>(base - 9 - height - 9),
                    static_cast<int>(half * 2 + 8), 6},
                   stone[4]);
        draw::polygon(l,
                      {{x - half - 4, base - 9 - height - 9},
                       {x + half + 4, base - 9 - height - 9},
                       {x, base - height - 40}},
                      stone[3]);
    });
    const float gy = base - 9 - height / 2;
    const Ramp& gate = s.palette.ramp("purple");
    for (int ring = 0; ring < 4; ++ring)
        draw::ellipse(s.img, x, gy, 16.0f - ring * 3.5f, height * 0.45f - ring * 4,
                      ring == 3 ? kWhite : gate[1 + ring]);
    for (int i = 0; i < 8; ++i) {
        // Steps of an eighth of a turn place the sparkles on an ellipse just outside the gate.
        const float a = i * 0.785f;
        widgets::sparkle(s.img, static_cast<int>(x + std::cos(a) * 24),
                         static_cast<int>(gy + std::sin(a) * height * 0.55f), 2, shade(s, "ice", 4));
    }
}

void templeGround(const Scene& s) {
    // A straight way of flagstones to the gate, runes glowing in it, and the fountain of the gate's water.
    flagstones(s, s.palette.ramp("grey"), [&](float d, int) { return 10 + d * W(s) * 0.2f; });
    for (int k = 0; k < 4; ++k) {
        const float d = 0.2f + k * 0.2f, y = at(s, d);
        // Runes go over the finished paving and widen with depth along its centre line; the pale
        // ellipse at half the size makes the purple one look like a glow around it.
        draw::ellipse(s.img, W(s) / 2, y, 4 + d * 10, 1.5f + d * 3, shade(s, "purple", 3));
        draw::ellipse(s.img, W(s) / 2, y, 2 + d * 5, 0.8f + d * 1.5f, shade(s, "ice", 4));
    }
}

void brazier(const Scene& s, float x, float base, float height) {
    outlined(s, [&](Image& l) {
        l.fillRect({static_cast<int>(x - 2), static_cast<int>(base - height), 5, static_cast<int>(height)},
                   shade(s, "grey", 2));
        draw::polygon(l,
                      {{x - 10, base - height},
                       {x + 10, base - height},
                       {x + 6, base - height + 7},
                       {x - 6, base - height + 7}},
                      shade(s, "gold", 2));
        // The flame is painted over the bowl's rim in the same layer, so no ink line separates
        // fire from metal. Its tip is off centre, which makes it flicker to one side.
        draw::polygon(l,
                      {{x - 8, base - height},
                       {x + 8, base - height},
                       {x + 2, base - height - 16},
                       {x - 1, base - height - 10}},
                      shade(s, "orange", 3));
        draw::polygon(l, {{x - 4, base - height}, {x + 4, base - height}, {x + 1, base - height - 9}},
                      shade(s, "yellow", 4));
    });
    draw::ellipse(s.img, x, base - height - 6, 18, 16, shade(s, "orange", 3).withAlpha(50));
}

void templeNear(const Scene& s) {
    brazier(s, 16, at(s, 0.45f), H(s) / 7);
    brazier(s, W(s) - 16, at(s, 0.45f), H(s) / 7);
}

void darkHorizon(const Scene& s) {
    // The hollow throne: a black keep of crooked spires.
    const Ramp& stone = *s.t.mid;
    // The keep's measurements below are fixed in pixels and do not grow with the picture; its
    // tallest spire reaches about 118 rows above its base.
    const float x = W(s) * 0.5f, base = s.horizon + 3.0f;
    outlined(s, [&](Image& l) {
        l.fillRect({static_cast<int>(x - 40), static_cast<int>(base - 30), 80, 30}, stone[1]);
        for (const auto& [dx, h, w] : {std::tuple{-36.0f, 56.0f, 10.0f},
                                       {-18.0f, 74.0f, 12.0f},
                                       {0.0f, 96.0f, 14.0f},
                                       {18.0f, 70.0f, 12.0f},
                                       {36.0f, 52.0f, 10.0f}}) {
            l.fillRect({static_cast<int>(x + dx - w / 2), static_cast<int>(base - h), static_cast<int>(w),
                        static_cast<int>(h)},
                       stone[1]);
            // Each roof overhangs its tower by 2 pixels on both sides and has its tip 3 pixels
            // right of the middle, which makes the spires crooked.
            draw::polygon(l,
                          {{x + dx - w / 2 - 2, base - h},
                           {x + dx + w / 2 + 2, base - h},
                           {x + dx + 3, base - h - w * 1.6f}},
                          stone[0]);
            l.fillRect({static_cast<int>(x + dx - 1), static_cast<int>(base - h + 8), 2, 3},
                       shade(s, "red", 3));
        }
        l.fillRect({static_cast<int>(x - 6), static_cast<int>(base - 16), 12, 16}, shade(s, "red", 1));
    });
    // The red haze is laid over the finished keep, so it tints the stone as well as the sky behind
    // it.
    draw::ellipse(s.img, x, base - 40, 70, 46, shade(s, "red", 2).withAlpha(40));
}

void darkGround(const Scene& s) {
    // Fissures glowing with the realm's light.
    Rng rng(s.seed + 4);
    for (int i = 0; i < 9; ++i) {
        float x = rng.unit() * W(s), y = at(s, 0.1f + rng.unit() * 0.85f);
        for (int k = 0; k < 6; ++k) {
            // A fissure is a random walk of six segments. Each moves up to 12 pixels sideways and
            // between 1.8 rows up and 4.2 down, so on the whole the cracks creep towards the
            // viewer.
            const float nx = x + (rng.unit() - 0.5f) * 24, ny = y + (rng.unit() - 0.3f) * 6;
            // A wide dark stroke under a thin bright one makes the crack glow from within.
            draw::line(s.img, x, y, nx, ny, 2, shade(s, "pink", 2));
            draw::line(s.img, x, y, nx, ny, 1, shade(s, "pink", 4));
            x = nx, y = ny;
        }
    }
}

void thorns(const Scene& s, float x, float base, float height, float lean) {
    outlined(s, [&](Image& l) {
        // `lean` moves the tip sideways from the middle of the foot; a negative value bends the
        // thorn to the left, as for the one at the right edge.
        draw::polygon(l, {{x - 8, base}, {x + 8, base}, {x + lean, base - height}}, shade(s, "purple", 1));
        draw::polygon(l,
                      {{x - 3, base - height * 0.4f},
                       {x - 16 + lean * 0.3f, base - height * 0.65f},
                       {x, base - height * 0.5f}},
                      shade(s, "purple", 1));
        // The vein stops at 85 percent of the height and follows 80 percent of the lean, so it
        // ends inside the narrowing thorn.
        draw::line(l, x - 4, base - 2, x + lean * 0.8f, base - height * 0.85f, 1, shade(s, "pink", 2));
    });
}

void darkNear(const Scene& s) {
    thorns(s, 10, at(s, 0.4f), H(s) * 0.24f, 10);
    thorns(s, 26, at(s, 0.3f), H(s) * 0.12f, 6);
    thorns(s, W(s) - 12, at(s, 0.34f), H(s) * 0.2f, -10);
    Rng rng(s.seed + 6);
    for (int i = 0; i < 5; ++i) {
        const float x = rng.unit() * W(s), y = s.horizon * (0.4f + 0.5f * rng.unit());
        // Shards float between 40 and 90 percent of the way down the sky, as upright diamonds 6
        // pixels wide and 14 high.
        draw::polygon(s.img, {{x, y - 7}, {x + 3, y}, {x, y + 7}, {x - 3, y}}, shade(s, "pink", 3));
        s.img.set(static_cast<int>(x), static_cast<int>(y - 3), kWhite);
    }
}

// One theme's painters. `horizon` may be null when a theme has no landmark there, whereas `ground`
// and `near` are called without a check and must be set. `treeLine` is only reported to callers
// through hasTreeLine.
struct Composition {
    void (*horizon)(const Scene&);
    void (*ground)(const Scene&);
    void (*near)(const Scene&);
    bool treeLine;
};

const Composition& compositionOf(const Theme& t) {
    // Built once, on the first call, and kept for the rest of the run, so the returned references
    // stay valid. Keys must equal the theme's name exactly. Two names may share painters, as lake
    // and firefly or beach and coast do.
    static const std::map<std::string, Composition> kCompositions = {
        {"meadow", {meadowHorizon, meadowGround, meadowNear, true}},
        {"forest", {forestHorizon, forestGround, forestNear, false}},
        {"lake", {nullptr, lakeGround, lakeNear, true}},
        {"firefly", {nullptr, lakeGround, lakeNear, true}},
        {"cave", {caveHorizon, caveGround, caveNear, false}},
        {"desert", {desertHorizon, desertGround, desertNear, false}},
        {"volcano", {volcanoHorizon, volcanoGround, volcanoNear, false}},
        {"snow", {nullptr, snowGround, snowNear, true}},
        {"ruins", {ruinsHorizon, ruinsGround, ruinsNear, false}},
        {"canyon", {canyonHorizon, canyonGround, canyonNear, false}},
        {"swamp", {swampHorizon, swampGround, swampNear, true}},
        {"sky", {skyHorizon, skyGround, skyNear, false}},
        {"beach", {beachHorizon, beachGround, beachNear, false}},
        {"coast", {beachHorizon, beachGround, beachNear, false}},
        {"garden", {nullptr, gardenGround, gardenNear, true}},
        {"storm", {stormHorizon, stormGround, stormNear, false}},
        {"castle", {castleHorizon, castleGround, castleNear, true}},
        {"temple", {templeHorizon, templeGround, templeNear, false}},
        {"dark", {darkHorizon, darkGround, darkNear, false}},
    };
    // A name missing from the table falls back to the meadow's path, tree and fence, with a tree
    // line but no windmill, so an unknown theme still gets a complete field.
    static const Composition kPlain{nullptr, meadowGround, meadowNear, true};
    const auto it = kCompositions.find(t.name);
    return it == kCompositions.end() ? kPlain : it->second;
}

}  // namespace

// Answers from the table alone, without painting, so it can be asked before or after the other
// functions.
bool hasTreeLine(const Theme& t) {
    return compositionOf(t).treeLine;
}

// Does nothing for themes whose table entry has no horizon painter, such as lake, snow and garden.
void horizon(const Scene& s) {
    if (const auto paint = compositionOf(s.t).horizon) paint(s);
}

// Paints between the horizon and the bottom of the picture, over what is already there. Some
// painters look for exact ground colours left by earlier steps, so the plain ground has to be in
// place first.
void ground(const Scene& s) {
    compositionOf(s.t).ground(s);
}

// Paints the foreground pieces, many of them cut by the picture's edges. It belongs after ground,
// whose paths, water and paving would otherwise be drawn over them.
void near(const Scene& s) {
    compositionOf(s.t).near(s);
}

}  // namespace artgen::landmarks
