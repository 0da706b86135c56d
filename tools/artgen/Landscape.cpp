/*
 * Paints the layers of a landscape straight into a caller's picture: sky, hills, trees, ground,
 * ponds and theme effects. The functions share no state, and what is painted later covers what was
 * there, so callers work from back to front. Chance comes from an Rng seeded by the caller, so
 * adding or reordering draws changes the picture for a given seed. Heights come from ridge(),
 * whose waves repeat over the period, while clouds and ground marks are drawn again a width or
 * period away.
 */
#include "Landscape.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"

namespace artgen::landscape {

namespace {
constexpr float kTau = 6.2831853f;
const Rgba kInk{26, 20, 35, 255};
}  // namespace

// Adds up sine waves weighted 1/i and divided by their total, so the result stays within base plus
// or minus amplitude. With roughness 3 the weights are about 0.55, 0.27 and 0.18. The Rng is
// rebuilt on each call, which gives neighbouring columns the same waves. period must not be zero;
// roughness 0 returns base.
float ridge(float x, int period, float base, float amplitude, uint32_t seed, int roughness) {
    Rng rng(seed);
    float h = base, total = 0;
    for (int i = 1; i <= roughness; ++i) total += 1.0f / i;
    for (int i = 1; i <= roughness; ++i) {
        // The frequency is i or 2i, always a whole number of cycles per period. A fraction here
        // would leave a step where the tiles meet.
        const int freq = i + rng.below(2) * i;
        const float phase = rng.unit() * kTau;
        h += amplitude / i / total * std::sin(kTau * freq * x / period + phase);
    }
    return h;
}

void sky(Image& img, int top, int bottom, const Theme& t, uint32_t seed) {
    draw::seamGradient(img, {0, top, img.width(), bottom - top}, t.skyTop, t.skyBottom);
    if (t.name == "storm") return;  // its own clouds hide sun and stars
    Rng rng(seed);
    if (t.extra == "stars" || t.name == "night" || t.name == "dark" || t.name == "cave" ||
        t.name == "firefly") {
        // One star per 300 pixels of sky, so a 320 by 150 band gets 160. They keep to the upper
        // three quarters, and every fifth is white.
        for (int i = 0; i < img.width() * (bottom - top) / 300; ++i) {
            const int x = rng.below(img.width()), y = top + rng.below(std::max(1, (bottom - top) * 3 / 4));
            img.set(x, y, i % 5 == 0 ? Rgba{255, 255, 255, 255} : t.skyBottom);
        }
        if (t.name != "cave") {
            const int mx = img.width() * 3 / 4, my = top + (bottom - top) / 4;
            draw::ellipse(img, mx, my, 9, 9, Rgba{255, 248, 192, 255});
            // A second disc in the sky's top colour, shifted right and up, bites into the moon and
            // leaves a crescent.
            draw::ellipse(img, mx + 3, my - 2, 7, 7, t.skyTop);
        }
        return;
    }
    // Sun and a few clouds.
    const int sx = img.width() / 5 + rng.below(std::max(1, img.width() / 2)), sy = top + (bottom - top) / 5;
    // The wider, fainter disc goes first and remains visible as a glow 4 pixels wide round the
    // solid one.
    draw::ellipse(img, sx, sy, 13, 13, Rgba{255, 248, 192, 110});
    draw::ellipse(img, sx, sy, 9, 9, Rgba{255, 248, 192, 255});
    for (int c = 0; c < 3; ++c) {
        const float cx = rng.unit() * img.width(), cy = top + (0.15f + 0.45f * rng.unit()) * (bottom - top);
        const float w = 18 + rng.unit() * 26;
        for (int part = 0; part < 4; ++part) {
            // Four puffs sit side by side around cx, and the middle two are taller, which heaps up
            // the cloud.
            const float px = cx + (part - 1.5f) * w * 0.35f, ry = w * (part == 1 || part == 2 ? 0.28f : 0.2f);
            // Copies one width to either side let a cloud cut by one edge continue at the other.
            for (int wrap = -1; wrap <= 1; ++wrap) {
                // The grey puff is larger and lower than the white one drawn over it, so it shows
                // as shade beneath.
                draw::ellipse(img, px + wrap * img.width(), cy + ry * 0.2f, w * 0.3f, ry,
                              Rgba{232, 232, 240, 255});
                draw::ellipse(img, px + wrap * img.width(), cy, w * 0.28f, ry * 0.85f,
                              Rgba{255, 255, 255, 255});
            }
        }
    }
}

// Fills each column from its ridge height down to the row before bottom; a column whose ridge is
// at or below bottom stays untouched. shade indexes the ramp directly, and only the lighter and
// darker steps are clamped to 0..4.
void hills(Image& img, int period, float base, float amplitude, int bottom, const Ramp& ramp, int shade,
           uint32_t seed, int roughness) {
    for (int x = 0; x < img.width(); ++x) {
        const int top =
            static_cast<int>(ridge(static_cast<float>(x), period, base, amplitude, seed, roughness));
        // y grows downward, so nextTop > top means the slope falls to the right. Those slopes get
        // two more lit rows under the crest.
        const int nextTop =
            static_cast<int>(ridge(static_cast<float>(x + 1), period, base, amplitude, seed, roughness));
        // A crest above the picture is clipped: filling starts at row 0 and the bright crest row
        // is not drawn. With top 40 and bottom 100, the darker dither begins below row 80.
        for (int y = std::max(0, top); y < bottom; ++y) {
            Rgba c = ramp[shade];
            if (y == top)
                c = ramp[std::min(4, shade + 2)];
            else if (y < top + 3 && nextTop > top)
                c = ramp[std::min(4, shade + 1)];
            else if (y > top + (bottom - top) * 2 / 3 && draw::ditherOn(x, y, 0.5f))
                c = ramp[std::max(0, shade - 1)];
            img.set(x, y, c);
        }
    }
}

// Builds the tree on a transparent layer as large as the picture, standing on groundY at x. A
// shade of 2 or more gives a near tree with lighter trunk and ink outline. Palm and crystal use
// shade + 1 unclamped, so shade must not exceed 3 for them.
void tree(Image& img, int x, int groundY, int size, const Theme& t, int shade) {
    const Ramp& leaf = *t.mid;
    const Rgba trunk = shade >= 2 ? Rgba{92, 58, 28, 255} : Rgba{46, 26, 14, 255};
    const float s = static_cast<float>(size);
    Image layer(img.width(), img.height());
    if (t.tree == "none") return;
    if (t.tree == "pine") {
        layer.fillRect({x - 1, groundY - size / 4, 2, size / 4}, trunk);
        // Each tier is narrower and starts 0.25 s higher, but is 0.42 s tall, so the tiers
        // overlap. The top one is a shade lighter.
        for (int tier = 0; tier < 3; ++tier) {
            const float w = s * (0.5f - tier * 0.12f), yb = groundY - s * (0.2f + tier * 0.25f);
            draw::polygon(layer, {{x - w, yb}, {x + w, yb}, {static_cast<float>(x), yb - s * 0.42f}},
                          leaf[std::min(4, shade + (tier == 2))]);
        }
    } else if (t.tree == "palm") {
        // A leaning trunk of rings, fronds drooping from its top.
        const float topX = x + s * 0.22f, topY = groundY - s * 0.85f;
        for (int i = 0; i <= 8; ++i) {
            const float t0 = i / 8.0f;
            // Height grows with t0 but the lean with its square: halfway up, the trunk has made
            // only a quarter of its lean, so it curves.
            const float px = x + (topX - x) * t0 * t0, py = groundY + (topY - groundY) * t0;
            draw::ellipse(layer, px, py, std::max(1.5f, s * 0.06f), std::max(1.0f, s * 0.04f),
                          i % 2 ? trunk : Rgba{140, 90, 46, 255});
        }
        for (int i = 0; i < 6; ++i) {
            // Angles run from -3.0 to -0.1 radians, a fan over the upper half. Each frond has two
            // strokes, the second ending lower to make it droop.
            const float a = -3.0f + i * 0.58f;
            const float ex = topX + std::cos(a) * s * 0.5f, ey = topY + std::sin(a) * s * 0.2f + s * 0.16f;
            const float mx = topX + std::cos(a) * s * 0.28f, my = topY + std::sin(a) * s * 0.25f - s * 0.04f;
            draw::line(layer, topX, topY, mx, my, std::max(2.0f, s * 0.08f), leaf[shade + 1]);
            draw::line(layer, mx, my, ex, ey, std::max(1.5f, s * 0.06f), leaf[shade + 1]);
        }
        draw::ellipse(layer, topX, topY + 1, std::max(1.5f, s * 0.05f), std::max(1.5f, s * 0.05f),
                      Rgba{92, 58, 28, 255});
    } else if (t.tree == "dead") {
        draw::line(layer, x, groundY, x, groundY - s * 0.75f, 2.5f, trunk);
        draw::line(layer, x, groundY - s * 0.45f, x - s * 0.3f, groundY - s * 0.75f, 1.5f, trunk);
        draw::line(layer, x, groundY - s * 0.55f, x + s * 0.28f, groundY - s * 0.9f, 1.5f, trunk);
    } else if (t.tree == "crystal") {
        const Ramp& c = *t.detail;
        draw::polygon(layer,
                      {{x - s * 0.18f, static_cast<float>(groundY)},
                       {x + s * 0.18f, static_cast<float>(groundY)},
                       {x + s * 0.1f, groundY - s * 0.7f},
                       {x - s * 0.02f, groundY - s * 0.9f},
                       {x - s * 0.12f, groundY - s * 0.65f}},
                      c[shade + 1]);
        draw::line(layer, x - s * 0.02f, groundY - s * 0.85f, x - s * 0.06f, groundY - s * 0.1f, 1, c[4]);
    } else {
        layer.fillRect({x - 1, groundY - size / 3, 3, size / 3}, trunk);
        draw::shadedEllipse(layer, x, groundY - s * 0.55f, s * 0.38f, s * 0.34f, leaf,
                            std::min(4, shade + 2));
        draw::ellipse(layer, x - s * 0.15f, groundY - s * 0.7f, s * 0.15f, s * 0.12f,
                      leaf[std::min(4, shade + 2)]);
    }
    // Outlining waits until all parts are on the layer, so the line follows the whole tree and not
    // the scenery behind it.
    draw::outline(layer, shade >= 2 ? kInk : leaf[0]);
    img.draw(layer, 0, 0);
}

// period must be positive: it bounds the random x and is the stride of the repeat loop.
void ground(Image& img, int top, int bottom, int period, const Theme& t, uint32_t seed, float density) {
    const Ramp& g = *t.ground;
    const int h = std::max(1, bottom - top);
    for (int y = top; y < bottom; ++y) {
        const float depth = static_cast<float>(y - top) / h;
        for (int x = 0; x < img.width(); ++x) {
            int shade = depth < 0.08f ? 3 : 2;
            // The dither level climbs from 0 to at most 0.54 at the bottom, so the dark shade
            // fades in.
            if (depth > 0.82f && draw::ditherOn(x, y, (depth - 0.82f) * 3)) shade = 1;
            img.set(x, y, g[shade]);
        }
    }
    Rng rng(seed);
    // The integer division comes before density: period 320 and h 60 give 213 marks, or 106 at
    // density 0.5.
    const int count = static_cast<int>(period * h / 90 * density);
    for (int i = 0; i < count; ++i) {
        const int x = rng.below(period), y = top + 2 + rng.below(std::max(1, h - 3));
        // Six in ten are tufts and two are pebbles; the rest draw nothing unless the theme has a
        // matching extra. The choice is made before the repeat loop, so the copies are alike.
        const int kind = rng.below(10);
        for (int wrap = 0; wrap < img.width(); wrap += period) {
            const int px = x + wrap;
            if (kind < 6) {  // tuft
                const Rgba blade = (t.name == "desert" || t.name == "beach") ? g[3] : g[4];
                img.set(px, y, g[1]);
                img.set(px - 1, y, g[1]);
                img.set(px, y - 1, blade);
                img.set(px - 2, y - 1, blade);
                img.set(px + 1, y - 2, blade);
            } else if (kind < 8) {  // pebble
                img.set(px, y, g[1]);
                img.set(px + 1, y, g[1]);
                img.set(px, y - 1, g[4]);
            } else if (t.extra == "flowers" || t.extra == "leaves" || t.extra == "mushrooms") {
                const Ramp& d = *t.detail;
                img.set(px, y - 1, d[3]);
                img.set(px - 1, y, d[2]);
                img.set(px + 1, y, d[2]);
                img.set(px, y + 1, d[2]);
                img.set(px, y, d[4]);
            } else if (t.extra == "snow" || t.extra == "crystals") {
                img.set(px, y, (*t.detail)[4]);
                img.set(px + 1, y, (*t.detail)[3]);
            }
        }
    }
}

// Three nested ellipses make the bank, the darker rim and the lighter surface, which is raised one
// pixel.
void water(Image& img, Rect r, const Theme& t, uint32_t seed) {
    const Ramp& w = *t.far;
    draw::ellipse(img, r.x + r.w / 2.0f, r.y + r.h / 2.0f, r.w / 2.0f + 2, r.h / 2.0f + 2, (*t.ground)[1]);
    draw::ellipse(img, r.x + r.w / 2.0f, r.y + r.h / 2.0f, r.w / 2.0f, r.h / 2.0f, w[2]);
    draw::ellipse(img, r.x + r.w / 2.0f, r.y + r.h / 2.0f - 1, r.w / 2.0f - 2, r.h / 2.0f - 2, w[3]);
    Rng rng(seed);
    for (int i = 0; i < r.w / 3; ++i) {
        const int x = r.x + 4 + rng.below(std::max(1, r.w - 8)),
                  y = r.y + 2 + rng.below(std::max(1, r.h - 4));
        // Reading the pixel back keeps a glint from starting on the bank, the rim or another
        // glint. Only its first pixel is tested.
        if (img.at(x, y) == w[3]) img.fillRect({x, y, 3, 1}, w[4]);
    }
}

void extras(Image& img, int horizon, const Theme& t, uint32_t seed, bool inSky) {
    // Changing the seed keeps these draws from repeating the sequence sky() gets from the same
    // seed.
    Rng rng(seed ^ 0x9e3779b9u);
    if (t.extra == "snow" && inSky) {
        for (int i = 0; i < img.width() * img.height() / 180; ++i)
            img.set(rng.below(img.width()), rng.below(img.height()), Rgba{255, 255, 255, 255});
    } else if (t.extra == "embers" && inSky) {
        for (int i = 0; i < img.width() * img.height() / 400; ++i) {
            const int x = rng.below(img.width()), y = rng.below(img.height());
            img.set(x, y, (*t.detail)[3 + rng.below(2)]);
        }
    } else if (t.extra == "dunes" && !inSky) {
        // Dunes are a low ridge of hills as wide as the picture, ending 14 rows below the horizon.
        hills(img, img.width(), horizon + 6.0f, 5, horizon + 14, *t.ground, 3, seed + 7, 2);
    }
}

}  // namespace artgen::landscape
