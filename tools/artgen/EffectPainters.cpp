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

// Charge effect: rings closing in on the centre with rays; frame 2 is the next step inwards.
Image chargePainter(const RegionSpec& r, const ArtContext& ctx) {
    const int frame = r.params.getInt("frame", 1);
    Image img(r.width, r.height);
    const float cx = r.width / 2.0f, cy = r.height / 2.0f, R = std::min(cx, cy) - 2;
    const Ramp& glow = ctx.ramp("yellow");
    for (int ring = 0; ring < 3; ++ring) {
        const float rad = R * (frame == 1 ? 0.95f - ring * 0.3f : 0.8f - ring * 0.3f);
        if (rad <= 4) continue;
        for (int i = 0; i < 720; ++i) {
            const float a = i * kPi / 360;
            const float x = cx + std::cos(a) * rad, y = cy + std::sin(a) * rad;
            draw::ellipse(img, x, y, 2.5f, 2.5f, glow[3].withAlpha(static_cast<uint8_t>(200 - ring * 40)));
        }
    }
    for (int i = 0; i < 12; ++i) {
        const float a = (i + (frame == 2 ? 0.5f : 0)) * kPi / 6;
        const float r0 = R * 0.35f, r1 = R * (i % 2 ? 0.8f : 1.0f);
        draw::line(img, cx + std::cos(a) * r0, cy + std::sin(a) * r0, cx + std::cos(a) * r1,
                   cy + std::sin(a) * r1, 3, ctx.color("white").withAlpha(170));
    }
    draw::ellipse(img, cx, cy, R * 0.2f, R * 0.2f, glow[4].withAlpha(220));
    return img;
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
