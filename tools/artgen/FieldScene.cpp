/*
 * Paints one landscape in layers from back to front, so each step covers part of what came before.
 * fieldScene lays down a cave ceiling or a sky, then far hills, landmarks and trees on the
 * horizon, the ground, and last what stands close to the viewer. Each layer seeds its own random
 * stream from the one scene seed, often with a small offset, so the layers stay independent. The
 * castle is a separate piece, scaled to a requested size, that fieldScene does not place itself.
 */
#include "FieldScene.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"
#include "FieldLandmarks.h"
#include "Landscape.h"

namespace artgen {

namespace {

using landscape::Rng;

void caveCeiling(Image& img, int horizon, const Theme& t, uint32_t seed) {
    const Ramp& rock = *t.mid;
    draw::ditherGradient(img, {0, 0, img.width(), horizon + 4}, rock[0], rock[1]);
    Rng rng(seed);
    for (int i = 0; i < img.width() / 10; ++i) {
        // The draws run in this order for each spike, so adding or moving one changes every later
        // spike of the same seed. With the horizon at row 100, lengths run from 10 to about 45
        // pixels.
        const float x = rng.unit() * img.width(), len = 10 + rng.unit() * horizon * 0.35f,
                    w = 3 + rng.unit() * 5;
        // Each spike gets its own blank layer, so the outline follows that spike alone and not the
        // rock already painted behind it.
        Image s(img.width(), img.height());
        draw::polygon(s, {{x - w, 0}, {x + w, 0}, {x, len}}, rock[2]);
        draw::polygon(s, {{x - w, 0}, {x - w * 0.3f, 0}, {x - 1, len * 0.8f}}, rock[3]);
        draw::outline(s, rock[0]);
        img.draw(s, 0, 0);
    }
    // Glow of crystals in the dark.
    for (int i = 0; i < 6; ++i) {
        const int x = rng.below(img.width()), y = horizon / 3 + rng.below(horizon / 2);
        draw::ellipse(img, x, y, 6, 6, (*t.detail)[3].withAlpha(60));
        draw::ellipse(img, x, y, 2, 3, (*t.detail)[4]);
    }
}

// Ground with perspective: lighter and finer at the horizon, coarser and darker near the viewer,
// tufts, flowers and stones that grow with nearness.
void perspectiveGround(Image& img, int top, const Theme& t, uint32_t seed) {
    const Ramp& g = *t.ground;
    const int h = img.height() - top, w = img.width();
    for (int y = top; y < img.height(); ++y) {
        // Nearness: 0 on the ground's top row, just under 1 on the picture's last row.
        const float d = static_cast<float>(y - top) / h;
        for (int x = 0; x < w; ++x) {
            Rgba c = d < 0.05f   ? g[4]
                     : d < 0.12f ? (draw::ditherOn(x, y, (d - 0.05f) / 0.07f) ? g[3] : g[4])
                                 : g[3];
            // The darker shade thickens with nearness: at d = 0.6 its share is 0.25 * 1.6 = 0.4.
            // The clamp matters near the bottom, where the product passes 1.
            if (d > 0.35f && draw::ditherOn(x, y, std::min(1.0f, (d - 0.35f) * 1.6f))) c = g[2];
            if (d > 0.9f && draw::ditherOn(x, y, (d - 0.9f) * 6)) c = g[1];
            img.set(x, y, c);
        }
    }
    Rng rng(seed);
    // Details, scaled by nearness.
    const bool sandy = t.name == "desert" || t.name == "beach" || t.name == "canyon";
    for (int i = 0; i < w * h / 150; ++i) {
        // A power below 1 pushes details towards the viewer: a draw of 0.5 becomes about 0.57.
        const int x = rng.below(w), y = top + 3 + static_cast<int>(std::pow(rng.unit(), 0.8f) * (h - 4));
        const float d = static_cast<float>(y - top) / h;
        // Sizes go from 1 to 4 pixels, stepping up at d = 0.3125, 0.625 and 0.9375.
        const int size = 1 + static_cast<int>(d * 3.2f);
        // Of 20 outcomes 13 give tufts, 3 stones and 4 a themed detail; with other extras those
        // last 4 leave the ground bare.
        const int kind = rng.below(20);
        if (kind < 13) {
            const Rgba blade = sandy ? g[4] : g[4], dark = g[1];
            for (int k = 0; k < size + 1; ++k) {
                img.set(x - size + k, y - k, blade);
                img.set(x + k, y - size * 2 + k + (size > 1 ? 1 : 0), blade);
                img.set(x, y - k - 1, k == size ? blade : g[3]);
            }
            img.fillRect({x - size, y, size * 2 + 1, 1}, dark);
        } else if (kind < 16) {
            const Rgba stone = (*t.far)[3];
            img.fillRect({x - size, y - size, size * 2 + 1, size + 1}, stone);
            img.fillRect({x - size, y, size * 2 + 1, 1}, g[1]);
            img.set(x - size + 1, y - size, Rgba{255, 255, 255, 255});
        } else if (t.extra == "flowers" || t.extra == "leaves" || t.extra == "mushrooms" ||
                   t.extra == "crystals" || t.extra == "snow") {
            const Ramp& f = *t.detail;
            const int r = std::max(1, size - 1);
            img.fillRect({x - r, y - r, r * 2 + 1, r * 2 + 1}, f[3]);
            img.set(x, y, f[4]);
            img.fillRect({x - r, y + r + 1, r * 2 + 1, 1}, g[1]);
        }
    }
}

void treeLine(Image& img, int horizon, const Theme& t, uint32_t seed) {
    Rng rng(seed + 3);
    if (t.tree == "round" || t.tree == "pine") {
        // A dense wood edge: overlapping canopies along the horizon.
        for (int x = -6; x < img.width() + 6; x += 5 + rng.below(6)) {
            const int size = 9 + rng.below(9);
            landscape::tree(img, x, horizon + 2, size, t, 1);
        }
        return;
    }
    for (int i = 0; i < img.width() / 40; ++i)
        landscape::tree(img, rng.below(img.width()), horizon + 1, 10 + rng.below(8), t, 1);
}

}  // namespace

void castle(Image& img, int cx, int base, int size, const Palette& palette) {
    Image c(img.width(), img.height());
    const Ramp &stone = palette.ramp("grey"), &roof = palette.ramp("red");
    // The castle is laid out in units where the wall is 80 wide, so size is the wall's width in
    // pixels. Roofs reach 12 units further on each side, and the middle one peaks 102 units above
    // the base.
    const float u = size / 80.0f;
    // Takes corners in castle units, with x from the centre and y upwards from the base, so y1
    // becomes the top row.
    auto box = [&](float x0, float y0, float x1, float y1, Rgba col) {
        c.fillRect({static_cast<int>(cx + x0 * u), static_cast<int>(base - y1 * u),
                    static_cast<int>((x1 - x0) * u), static_cast<int>((y1 - y0) * u)},
                   col);
    };
    box(-40, 0, 40, 40, stone[3]);
    for (int i = -40; i < 40; i += 10) box(i, 40, i + 5, 45, stone[3]);
    for (int tower = -1; tower <= 1; ++tower) {
        const float tx = tower * 40.0f, th = tower == 0 ? 78.0f : 58.0f;
        box(tx - 9, 0, tx + 9, th, stone[tower == 0 ? 4 : 3]);
        box(tx + 4, 0, tx + 9, th, stone[2]);
        draw::polygon(c,
                      {{cx + (tx - 12) * u, base - th * u},
                       {cx + (tx + 12) * u, base - th * u},
                       {cx + tx * u, base - (th + 24) * u}},
                      roof[2]);
        draw::polygon(c,
                      {{cx + tx * u, base - (th + 24) * u},
                       {cx + (tx + 12) * u, base - th * u},
                       {cx + (tx + 4) * u, base - th * u}},
                      roof[1]);
        box(tx - 2, th - 20, tx + 2, th - 12, palette.ramp("yellow")[3]);
    }
    // The gate comes after the towers because it lies on the front of the middle one.
    box(-8, 0, 8, 18, palette.ramp("brown")[1]);
    // Outlining waits until all parts are on the layer, so the line runs round the whole
    // silhouette.
    draw::outline(c, palette.color("ink"));
    img.draw(c, 0, 0);
}

void fieldScene(Image& img, const Theme& t, const Palette& palette, uint32_t seed, int horizon) {
    const int w = img.width(), h = img.height();
    if (t.name == "cave") {
        caveCeiling(img, horizon, t, seed);
    } else {
        landscape::sky(img, 0, horizon + 4, t, seed);
        landscape::extras(img, horizon, t, seed, true);
    }
    if (t.name != "cave" && t.name != "sky") {
        const int farTop = horizon - h / 7;
        landscape::hills(img, w, farTop + 4.0f, h * 0.05f, horizon + 4, *t.far, 3, seed + 1);
        if (t.name == "snow" || t.name == "hills") {
            // Snow on the peaks: the top rows of every column that rises above the ridge's middle.
            for (int x = 0; x < w; ++x) {
                // These arguments must match the far hills call above, or the snow would leave the
                // ridge line. The cap is 3 rows deep when top equals farTop and 5 from two rows
                // higher.
                const int top = static_cast<int>(
                    landscape::ridge(static_cast<float>(x), w, farTop + 4.0f, h * 0.05f, seed + 1));
                if (top < farTop + 1)
                    img.fillRect({x, top, 1, std::min(5, farTop + 3 - top)}, Rgba{240, 252, 255, 255});
            }
        }
        // The nearer, lower ridge is painted after the snow, so it hides whatever it overlaps.
        landscape::hills(img, w, horizon - h * 0.055f, h * 0.03f, horizon + 4, *t.far, 2, seed + 5, 4);
    }
    const landmarks::Scene scene{img, t, palette, seed, horizon};
    landmarks::horizon(scene);
    if (landmarks::hasTreeLine(t)) treeLine(img, horizon, t, seed);
    // The ground starts one row above where sky and hills were told to end, which leaves no gap
    // between them.
    perspectiveGround(img, horizon + 3, t, seed + 9);
    landmarks::ground(scene);
    landscape::extras(img, horizon + 2, t, seed, false);
    if (t.extra == "snow" || t.extra == "embers" || t.extra == "leaves") {
        Rng rng(seed + 77);
        const Ramp& d = t.extra == "snow" ? palette.ramp("ice") : *t.detail;
        // Flecks scatter over the whole picture, one per 500 pixels: 128 at 320 by 200. Embers
        // stay single pixels, while snow and leaves are two wide.
        for (int i = 0; i < w * h / 500; ++i) {
            const int x = rng.below(w), y = rng.below(h);
            img.set(x, y, d[4]);
            if (t.extra != "embers") img.set(x + 1, y, d[3]);
        }
    }
    landmarks::near(scene);
}

}  // namespace artgen
