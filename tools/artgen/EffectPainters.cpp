// Effects: the slash arcs, the charge rings, the max-power beam and the clear picture.
#include <algorithm>
#include <cmath>

#include "ArtContext.h"
#include "Draw.h"
#include "Lettering.h"
#include "Widgets.h"

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;

// A crescent slash starting at the left middle (the pivot (0, 30)) and sweeping right. Frames
// 1-4: it opens, reaches full length, widens as it fades, and breaks into sparks.
Image slashPainter(const RegionSpec& r, const ArtContext& ctx) {
    const int frame = r.params.getInt("frame", 1);
    Image img(r.width, r.height);
    const float cx = 6, cy = r.height / 2.0f;
    const float reach[] = {0.55f, 1.0f, 1.0f, 0.9f};
    const float thick[] = {4, 7, 9, 3};
    const uint8_t alpha[] = {255, 255, 200, 140};
    const float len = (r.width - 8) * 0.62f * reach[frame - 1];
    const Rgba edge = ctx.color("yellow3").withAlpha(alpha[frame - 1]),
               core = ctx.color("white").withAlpha(alpha[frame - 1]);
    // The arc: points on a flattened circle, thick in the middle and thin at both ends.
    for (int i = 0; i <= 60; ++i) {
        const float t = i / 60.0f;
        const float a = -kPi * 0.42f + t * kPi * 0.84f;
        const float x = cx + std::cos(a) * len * 0.95f, y = cy + std::sin(a) * (r.height * 0.34f);
        const float w = thick[frame - 1] * std::sin(t * kPi);
        if (frame == 4 && i % 6 > 2) continue;
        draw::ellipse(img, x, y, w * 0.7f + 0.5f, w * 0.7f + 0.5f, edge);
        draw::ellipse(img, x - 1, y, w * 0.35f + 0.3f, w * 0.35f + 0.3f, core);
    }
    if (frame >= 3)
        for (int i = 0; i < 4; ++i)
            widgets::sparkle(img, static_cast<int>(cx + len * (0.5f + 0.12f * i)),
                             static_cast<int>(cy + (i - 1.5f) * 12), 3,
                             ctx.color("white").withAlpha(alpha[frame - 1]));
    return img;
}

// Charge effect, painted at half size: a golden orb in a halo, a ring of light with eight runes and
// streaks of power rushing in. The game flickers between the frames: frame 2 has the ring drawn in,
// its runes turned half a step, the streaks between the first ones and a brighter core.
Image chargePainter(const RegionSpec& r, const ArtContext& ctx) {
    const int frame = r.params.getInt("frame", 1);
    Image img(r.width / 2, r.height / 2);
    const float cx = img.width() / 2.0f, cy = img.height() / 2.0f, R = std::min(cx, cy) - 1;
    const Ramp &gold = ctx.ramp("yellow"), &fire = ctx.ramp("orange");
    const Rgba white = ctx.color("white");
    const float turn = frame == 2 ? kPi / 8 : 0;
    // The halo: dithered rings fading outwards.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / R;
            if (d < 0.62f && draw::ditherOn(x, y, 1 - d * 1.2f)) img.set(x, y, fire[3].withAlpha(150));
        }
    // The ring: a band lit on its outer rim, with a thin inner line.
    const float ring = R * (frame == 2 ? 0.72f : 0.84f);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (std::abs(d - ring) < 2.2f)
                img.set(x, y, d > ring + 0.8f ? gold[4] : d < ring - 0.8f ? fire[2] : gold[3]);
            else if (std::abs(d - (ring - 7)) < 0.6f)
                img.set(x, y, gold[3].withAlpha(200));
        }
    // Runes on the ring: small diamonds with a bright centre.
    for (int i = 0; i < 8; ++i) {
        const float a = turn + i * kPi / 4;
        const float x = cx + std::cos(a) * ring, y = cy + std::sin(a) * ring;
        draw::polygon(img, {{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}}, fire[1]);
        draw::polygon(img, {{x, y - 3}, {x + 3, y}, {x, y + 3}, {x - 3, y}}, gold[3]);
        img.set(static_cast<int>(x), static_cast<int>(y), white);
    }
    // Streaks rushing in from outside the ring, tapering towards the orb.
    for (int i = 0; i < 6; ++i) {
        const float a = turn + kPi / 8 + i * kPi / 3 + (frame == 2 ? kPi / 6 : 0);
        const float r0 = R * (0.98f - 0.06f * (i % 2)), r1 = R * 0.42f;
        draw::line(img, cx + std::cos(a) * r0, cy + std::sin(a) * r0, cx + std::cos(a) * r1,
                   cy + std::sin(a) * r1, 2, gold[4].withAlpha(210));
        draw::line(img, cx + std::cos(a) * r0, cy + std::sin(a) * r0, cx + std::cos(a) * (r0 - 6),
                   cy + std::sin(a) * (r0 - 6), 1, white);
    }
    // The orb: shaded gold with a white heart and a glint.
    const float orb = R * (frame == 2 ? 0.3f : 0.26f);
    draw::ellipse(img, cx, cy, orb + 1.5f, orb + 1.5f, fire[2]);
    draw::shadedEllipse(img, cx, cy, orb, orb, gold, 4);
    draw::ellipse(img, cx, cy, orb * 0.45f, orb * 0.45f, white);
    widgets::sparkle(img, static_cast<int>(cx - orb * 0.6f), static_cast<int>(cy - orb * 0.6f), 2, white);
    for (int i = 0; i < 4; ++i) {
        const float a = turn * 2 + i * kPi / 2 + kPi / 4;
        widgets::sparkle(img, static_cast<int>(cx + std::cos(a) * R * 0.58f),
                         static_cast<int>(cy + std::sin(a) * R * 0.58f), frame == 2 ? 3 : 2, white);
    }
    Image out(r.width, r.height);
    out.draw(img.scaled(2), 0, 0);
    return out;
}

// The max-power beam, lying along x (the game turns it upright): white core, golden glow, a wavy
// edge that moves between the two frames.
Image beamPainter(const RegionSpec& r, const ArtContext& ctx) {
    const int frame = r.params.getInt("frame", 1);
    Image img(r.width, r.height);
    const float cy = r.height / 2.0f;
    for (int x = 0; x < r.width; ++x) {
        const float taper = std::min(1.0f, std::min(x, r.width - 1 - x) / 60.0f);
        const float wave = std::sin(x * 0.05f + frame * 1.7f) * 6 + std::sin(x * 0.013f + frame) * 4;
        const float half = (r.height * 0.42f + wave) * taper;
        for (int y = 0; y < r.height; ++y) {
            const float d = std::abs(y + 0.5f - cy);
            if (d > half) continue;
            const float t = d / std::max(1.0f, half);
            Rgba c = t < 0.35f   ? ctx.color("white")
                     : t < 0.6f  ? ctx.color("yellow4")
                     : t < 0.85f ? ctx.color("yellow3").withAlpha(220)
                                 : ctx.color("orange3").withAlpha(150);
            if (t > 0.85f && !draw::ditherOn(x, y, 0.6f)) continue;
            img.set(x, y, c);
        }
    }
    for (int i = 0; i < 14; ++i) {
        const int x = 40 + (i * 137 + frame * 53) % (r.width - 80);
        widgets::sparkle(img, x, static_cast<int>(cy + ((i * 29) % 40 - 20)), 4, ctx.color("white"));
    }
    return img;
}

// The clear picture: a big word on a burst of light.
Image eyecatchPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const float cx = r.width / 2.0f, cy = r.height / 2.0f;
    for (int i = 0; i < 16; ++i) {
        const float a = i * kPi / 8;
        draw::polygon(img,
                      {{cx, cy},
                       {cx + std::cos(a - 0.09f) * r.width, cy + std::sin(a - 0.09f) * r.width},
                       {cx + std::cos(a + 0.09f) * r.width, cy + std::sin(a + 0.09f) * r.width}},
                      ctx.color("yellow4").withAlpha(110));
    }
    draw::ellipse(img, cx, cy, r.width * 0.42f, r.height * 0.36f, ctx.color("white").withAlpha(90));
    TextStyle s;
    s.fill = ctx.color("yellow4"), s.fillBottom = ctx.color("orange3");
    s.outline = ctx.color("red1"), s.outlineWidth = 3, s.shadow = ctx.color("ink"), s.shadowOffset = 4;
    Image word = letter(ctx.font, r.params.get("label", "COMPLETE!"), r.params.getInt("size", 64), s);
    drawCentered(img, word, {0, 0, r.width, r.height});
    return img;
}

}  // namespace

void addEffectPainters(PainterRegistry& r) {
    r["slash"] = slashPainter;
    r["charge"] = chargePainter;
    r["beam"] = beamPainter;
    r["eyecatch"] = eyecatchPainter;
}

}  // namespace artgen
