/*
 * Draws the body pieces that monster plans share: eyes, horns, rarity marks, attribute crests,
 * skin patterns and wings. Solid pieces go through a helper that paints them on an empty layer,
 * outlines that layer and lays it over the sprite, while eyes and patterns are painted straight
 * on. Nothing is remembered between calls, so the order of calls decides what covers what. Sizes
 * are given relative to the creature, with minimum widths in places so that thin lines survive on
 * small sprites.
 */
#include "MonsterKit.h"

#include <algorithm>

namespace artgen::monster {

// The callback must draw on the layer it receives. Anything it drew on the target directly would
// miss the outline and end up beneath the piece.
void part(Sculpt& s, Rgba line, const std::function<void(Sculpt&)>& paint) {
    Sculpt layer(s.img.width(), s.img.height(), s.k);
    // The offsets are copied so that the same coordinates land on the same pixels on the layer as
    // on the target.
    layer.ox = s.ox, layer.oy = s.oy;
    paint(layer);
    // Outlining comes before the merge, so the line follows this piece alone and not the picture
    // below it.
    draw::outline(layer.img, line);
    s.img.draw(layer.img, 0, 0);
}

// Style 2 is a closed eye, a single line with no white. The other styles stack white, pupil and
// glint in that order, and style 1 adds a brow.
void eye(Sculpt& s, float x, float y, float size, int style, const ArtContext& ctx) {
    const Rgba ink = ctx.color("ink"), white = ctx.color("white");
    if (style == 2) {
        s.stroke(x - size, y, x + size, y, std::max(1.0f, size * 0.5f), ink);
        return;
    }
    s.oval(x, y, size, size * 1.25f, white);
    // The pupil sits left of the centre because creatures face left. At size 2 it lies 0.6 to the
    // left, inside a white 2 by 2.5 in radius.
    s.oval(x - size * 0.3f, y + size * 0.15f, size * 0.62f, size * 0.9f, ink);
    s.dot(x - size * 0.45f, y - size * 0.45f, white);
    if (style == 1)
        s.stroke(x - size * 1.2f, y - size * 1.5f, x + size * 1.1f, y - size * 0.8f,
                 std::max(1.0f, size * 0.45f), ink);
}

void horns(Sculpt& s, float x, float top, float size, int count, const Ramp& r) {
    for (int i = 0; i < count; ++i) {
        // A single horn stands on x, and a pair stands at x - size and x + size. Only the first
        // index goes left, so the count is meant to stay within 0 to 2; at 0 nothing is drawn.
        const float hx = count == 1 ? x : x + (i == 0 ? -size : size);
        part(s, r[0], [&](Sculpt& l) {
            l.shaded({{hx - size * 0.45f, top + size * 0.6f},
                      {hx + size * 0.45f, top + size * 0.6f},
                      {hx - size * 0.2f, top - size * 0.9f}},
                     r);
        });
    }
}

// The gem and the headwear are decided separately, so a creature can have both. Passing 1 for the
// crown ignores rarity, while 0 at rarity 4 or more leads to the sparkles instead.
void regalia(Sculpt& s, const Geo& g, float headX, float headTop, const Look& L, const ArtContext& ctx,
             int crown) {
    if (L.rarity >= 3) {
        const float r = std::max(1.0f, g.hw * 0.08f);
        s.oval(headX, headTop + g.hh * 0.28f, r, r, ctx.color("ink"));
        s.dot(headX, headTop + g.hh * 0.26f, ctx.ramp(L.rarity >= 4 ? "red" : "blue")[3]);
    }
    // A third of the kinds of the highest rarity wear a crown; the rest shine with sparkles.
    if (crown == 1 || (crown < 0 && L.rarity >= 4 && (L.hash >> 20) % 3 == 0)) {
        // The crown is placed from the head but sized from the body: a half width of 10 gives w =
        // 4, a crown 8 wide. Its base starts slightly above headTop, and the middle point is the
        // tallest.
        const float w = g.hw * 0.4f, t = headTop - g.hh * 0.02f;
        part(s, ctx.color("gold1"), [&](Sculpt& l) {
            l.shaded({{headX - w, t},
                      {headX - w, t - g.hh * 0.26f},
                      {headX - w * 0.5f, t - g.hh * 0.12f},
                      {headX, t - g.hh * 0.32f},
                      {headX + w * 0.5f, t - g.hh * 0.12f},
                      {headX + w, t - g.hh * 0.26f},
                      {headX + w, t}},
                     ctx.ramp("gold"));
        });
    } else if (L.rarity >= 4) {
        // The sparkles are placed around the whole body, not the head, so they stay put when a
        // plan moves the head.
        const Rgba shine = ctx.color("yellow4");
        s.dot(g.cx + g.hw * 0.8f, g.top() + g.hh * 0.3f, shine);
        s.dot(g.cx - g.hw * 0.9f, g.top() + g.hh * 0.8f, shine);
        s.dot(g.cx + g.hw * 0.95f, g.top() + g.hh * 1.1f, shine);
    }
}

// An attribute outside 1 to 6 draws nothing. The width follows from the height: at size 10, w is
// 5.5 and the flame spans 11 across.
void crest(Sculpt& s, float x, float top, float size, int attr, const ArtContext& ctx) {
    const float h = size, w = size * 0.55f;
    switch (attr) {
        case 1:  // three tongues of flame, a yellow heart
            part(s, ctx.ramp("red")[0], [&](Sculpt& l) {
                l.shaded({{x - w, top + h * 0.15f},
                          {x - w * 0.9f, top - h * 0.45f},
                          {x - w * 0.35f, top - h * 0.15f},
                          {x - w * 0.1f, top - h},
                          {x + w * 0.3f, top - h * 0.25f},
                          {x + w * 0.85f, top - h * 0.6f},
                          {x + w, top + h * 0.15f}},
                         ctx.ramp("orange"));
                l.oval(x, top - h * 0.05f, w * 0.4f, h * 0.3f, ctx.color("yellow4"));
            });
            break;
        case 2:  // a drop
            part(s, ctx.ramp("blue")[0], [&](Sculpt& l) {
                // The round belly and the pointed tip share one layer, so the outline runs around
                // the joined drop and not between its two halves.
                l.ball(x, top - h * 0.3f, w * 0.6f, h * 0.38f, ctx.ramp("ice"));
                l.shaded({{x - w * 0.5f, top - h * 0.4f},
                          {x + w * 0.1f, top - h * 1.05f},
                          {x + w * 0.5f, top - h * 0.4f}},
                         ctx.ramp("ice"));
            });
            break;
        case 3:  // a sprout with two leaves
            part(s, ctx.ramp("green")[0], [&](Sculpt& l) {
                l.stroke(x, top + h * 0.1f, x + w * 0.1f, top - h * 0.6f, 1, ctx.ramp("green")[2]);
                l.ball(x - w * 0.55f, top - h * 0.65f, w * 0.6f, h * 0.28f, ctx.ramp("green"));
                l.ball(x + w * 0.6f, top - h * 0.75f, w * 0.55f, h * 0.25f, ctx.ramp("green"));
            });
            break;
        // The braces are required: without them the jump to a later case would skip the
        // initialisation of these variables, which C++ rejects.
        case 4: {  // a ring of light floating above
            const float y = top - h * 0.55f, rx = w * 1.2f, ry = h * 0.32f, t = std::max(0.8f, h * 0.16f);
            part(s, ctx.ramp("gold")[1], [&](Sculpt& l) {
                l.oval(x, y, rx, ry, ctx.color("yellow4"));
                // The ring is a filled oval whose inside is erased again. This has to happen on
                // the separate layer, since erasing on the sprite itself would cut a hole in the
                // head. At size 10 the oval has radii 6.6 and 3.2, t is 1.6, and the hole has
                // radii 5 and 1.6.
                for (int py = 0; py < l.img.height(); ++py)
                    for (int px = 0; px < l.img.width(); ++px) {
                        // Tests the pixel's centre, hence the 0.5. X and Y convert the ring's
                        // centre to image pixels, and k scales the radii to match.
                        const float dx = (px + 0.5f - l.X(x)) / ((rx - t) * l.k),
                                    dy = (py + 0.5f - l.Y(y)) / ((ry - t) * l.k);
                        if (dx * dx + dy * dy < 1.0f) l.img.set(px, py, Rgba{});
                    }
            });
            break;
        }
        case 5:  // two curved dark horns
            // The side is -1 and then 1, which mirrors the same points about x. Each horn is its
            // own part and gets its own outline.
            for (int side = -1; side <= 1; side += 2)
                part(s, ctx.ramp("purple")[0], [&](Sculpt& l) {
                    l.shaded({{x + side * w * 0.25f, top + h * 0.15f},
                              {x + side * w * 0.9f, top + h * 0.15f},
                              {x + side * w * 1.15f, top - h * 0.5f},
                              {x + side * w * 0.85f, top - h * 0.95f},
                              {x + side * w * 0.7f, top - h * 0.4f}},
                             ctx.ramp("purple"));
                });
            break;
        case 6:  // a lightning bolt
            part(s, ctx.ramp("navy")[0], [&](Sculpt& l) {
                l.shaded({{x - w * 0.1f, top + h * 0.1f},
                          {x - w * 0.7f, top - h * 0.45f},
                          {x - w * 0.05f, top - h * 0.45f},
                          {x - w * 0.45f, top - h * 1.05f},
                          {x + w * 0.75f, top - h * 0.3f},
                          {x + w * 0.1f, top - h * 0.3f},
                          {x + w * 0.45f, top + h * 0.1f}},
                         ctx.ramp("yellow"));
            });
            break;
        default:
            break;
    }
}

// Paints without a layer or outline, so it has to be called after the body it marks, or the body
// would cover it. Pattern 0 draws nothing.
void patternOn(Sculpt& s, float x, float y, float rx, float ry, const Look& L) {
    const Ramp& a = *L.accent;
    if (L.pattern == 1) {
        for (int i = 0; i < 3; ++i) {
            // Bits 0 to 2 of the hash set the height of one spot each, so a kind keeps its
            // arrangement in both frames. With hash 5 the first and third spots sit at y - 0.05 ry
            // and the middle one higher, at y - 0.35 ry.
            const float px = x + rx * (0.5f - 0.45f * i), py = y - ry * (0.35f - 0.3f * ((L.hash >> i) & 1));
            s.oval(px, py, std::max(0.8f, rx * 0.14f), std::max(0.8f, ry * 0.14f), a[3]);
        }
    } else if (L.pattern == 2) {
        for (int i = -1; i <= 1; ++i)
            s.stroke(x + rx * 0.35f * i, y - ry * 0.75f, x + rx * 0.35f * i + rx * 0.1f, y - ry * 0.2f,
                     std::max(1.0f, rx * 0.1f), a[1]);
    } else if (L.pattern == 3) {
        s.oval(x - rx * 0.1f, y + ry * 0.3f, rx * 0.55f, ry * 0.45f, (*L.belly)[4]);
    }
}

// The lift raises the tip by its full amount and the trailing edge by less, while the root stays
// where it is, so different lifts swing the wing about its root.
void wing(Sculpt& s, float x, float y, float span, float lift, const Ramp& r, bool feathered) {
    part(s, r[0], [&](Sculpt& l) {
        if (feathered) {
            // The arm of the wing, then three feathers hanging from it, longest at the tip.
            const float tipX = x + span * 0.95f, tipY = y - span * 0.75f - lift;
            l.shaded({{x - span * 0.05f, y + span * 0.05f},
                      {x + span * 0.35f, y - span * 0.62f - lift},
                      {tipX, tipY},
                      {x + span * 0.55f, y - span * 0.3f - lift * 0.6f}},
                     r);
            for (int f = 0; f < 3; ++f) {
                // Places the feathers at 0.35, 0.63 and 0.91 of the way from root to tip, with
                // vertical radii growing from 0.22 to 0.30 of the span.
                const float t = 0.35f + f * 0.28f;
                const float fx = x + (tipX - x) * t, fy = y + (tipY - y) * t;
                l.ball(fx + span * 0.06f, fy + span * (0.22f - f * 0.03f), span * 0.12f,
                       span * (0.22f + f * 0.04f), r);
            }
            // Drawn after the feathers so that the highlight lies on top of them.
            l.stroke(x + span * 0.1f, y - span * 0.1f, tipX - span * 0.1f, tipY + span * 0.05f, 1, r[4]);
        } else {
            l.shaded({{x, y},
                      {x + span * 0.3f, y - span * 0.8f - lift},
                      {x + span * 1.0f, y - span * 0.6f - lift},
                      {x + span * 0.75f, y - span * 0.3f - lift * 0.5f},
                      {x + span * 0.85f, y - span * 0.05f},
                      {x + span * 0.45f, y + span * 0.05f}},
                     r);
            // The two ribs fan out from just inside the highest corner. They repeat the lift terms
            // of the corners above, which keeps them on the membrane as the wing moves; change
            // both together.
            l.stroke(x + span * 0.3f, y - span * 0.78f - lift, x + span * 0.45f, y + span * 0.02f, 1, r[1]);
            l.stroke(x + span * 0.3f, y - span * 0.78f - lift, x + span * 0.78f,
                     y - span * 0.28f - lift * 0.5f, 1, r[1]);
        }
    });
}

}  // namespace artgen::monster
