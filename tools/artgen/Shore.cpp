// Kinds of the shore and the deep: a turtle under a domed shell, an octopus on its eight arms and a
// hermit crab carrying its spiral shell.
#include <algorithm>
#include <cmath>

#include "MonsterKit.h"

namespace artgen::monster {

// Everything hangs from the floor line g.fy: the shell's half-height ry equals its centre's height
// above the floor, so the full ellipse would just touch the ground. Only the neck, head, beard and
// fireflies depend on frame; shell and legs stay still.
void turtle(Sculpt& s, const Geo& g, const Look& L, int frame, const Params&, const ArtContext& ctx) {
    const Ramp& shell = *L.body;
    const Ramp& skin = *L.accent;
    const Rgba ink = ctx.color("ink");
    const float reach = frame == 2 ? g.hw * 0.06f : 0.0f;
    const float shellX = g.cx + g.hw * 0.18f, shellY = g.fy - g.hh * 0.62f, rx = g.hw * 0.72f,
                ry = g.hh * 0.62f;
    // Stubby legs, the far ones first.
    auto legs = [&](float shift) {
        part(s, skin[0], [&](Sculpt& l) {
            for (float lx : {shellX - rx * 0.55f, shellX + rx * 0.55f})
                l.ball(lx + shift, g.fy - g.hh * 0.16f, g.hw * 0.16f, g.hh * 0.17f, skin);
        });
    };
    // The far legs go in before the shell so that it covers their tops; the near pair is drawn
    // after it, shifted the other way.
    legs(g.hw * 0.12f);
    // The shell: a high dome over a rim, its plates drawn in, a ridge of knobs and moss on top.
    part(s, shell[0], [&](Sculpt& l) {
        l.ball(shellX, shellY, rx, ry, shell);
        // Cuts the dome off flat by overwriting the whole width of l from this row down, so it has
        // to run before the rim is painted. The rim spans 0.35 to 0.7 ry below the centre and
        // hides the cut at 0.55.
        l.img.fillRect(
            {0, static_cast<int>(std::ceil(l.Y(shellY + ry * 0.55f))), l.img.width(), l.img.height()},
            Rgba{});
        l.shaded({{shellX - rx * 1.05f, shellY + ry * 0.35f},
                  {shellX + rx * 1.05f, shellY + ry * 0.35f},
                  {shellX + rx * 0.95f, shellY + ry * 0.7f},
                  {shellX - rx * 0.95f, shellY + ry * 0.7f}},
                 skin);
    });
    const Rgba seam = shell[0];
    s.oval(shellX, shellY - ry * 0.15f, rx * 0.3f, ry * 0.28f, shell[3]);
    for (int i = -1; i <= 1; i += 2) {
        s.stroke(shellX + i * rx * 0.3f, shellY - ry * 0.2f, shellX + i * rx * 0.62f, shellY - ry * 0.65f, 1,
                 seam);
        s.stroke(shellX + i * rx * 0.3f, shellY - ry * 0.05f, shellX + i * rx * 0.75f, shellY + ry * 0.3f, 1,
                 seam);
    }
    s.stroke(shellX - rx * 0.3f, shellY + ry * 0.13f, shellX + rx * 0.3f, shellY + ry * 0.13f, 1, seam);
    part(s, ctx.ramp("green")[0], [&](Sculpt& l) {
        // The outer knobs sit 0.9 ry up, nearly on the dome's edge, which is about 0.92 ry high at
        // 0.4 rx; the middle one, at 0.82 ry, stays inside the outline.
        for (int i = 0; i < 3; ++i)
            l.ball(shellX - rx * 0.4f + i * rx * 0.4f, shellY - ry * (0.9f - 0.08f * (i % 2)), rx * 0.22f,
                   ry * 0.14f, ctx.ramp("green"));
    });
    legs(-g.hw * 0.05f);
    // Neck and head reaching out in front; an old one's white brows and beard.
    const float headX = g.cx - g.hw * 0.68f - reach, headY = g.fy - g.hh * 0.72f, hr = g.hh * 0.24f;
    part(s, skin[0], [&](Sculpt& l) {
        // The neck ends inside the head's ellipse, and the ball painted next covers that end.
        // Since headX already includes reach, neck and head stay joined when the head moves.
        l.stroke(shellX - rx * 0.7f, g.fy - g.hh * 0.35f, headX + hr * 0.6f, headY + hr * 0.2f, hr * 1.2f,
                 skin[2]);
        l.ball(headX, headY, hr * 1.25f, hr, skin);
    });
    part(s, ctx.ramp("pearl")[1], [&](Sculpt& l) {
        l.shaded({{headX - hr * 0.9f, headY + hr * 0.55f},
                  {headX - hr * 0.1f, headY + hr * 0.7f},
                  {headX - hr * 0.6f, headY + hr * (1.7f + (frame == 2 ? 0.2f : 0.0f))}},
                 ctx.ramp("pearl"));
    });
    eye(s, headX - hr * 0.35f, headY - hr * 0.1f, std::max(1.0f, hr * 0.35f), 2, ctx);
    s.stroke(headX - hr * 0.8f, headY - hr * 0.5f, headX + hr * 0.1f, headY - hr * 0.65f, 1,
             ctx.color("white"));
    s.dot(headX - hr * 1.15f, headY + hr * 0.1f, ink);
    // Fireflies about the old one.
    const Rgba glow = ctx.color("yellow4");
    for (int i = 0; i < 4; ++i) {
        // Each firefly gets its own angle, and each frame moves it on by 0.6. For i = 3 and frame
        // = 2, t is 6.3: the dot lies about 1.05 rx right of the shell's centre and 0.82 ry above
        // it.
        const float t = i * 1.7f + frame * 0.6f;
        s.dot(shellX + std::cos(t) * rx * 1.05f, shellY - ry * 1.15f + std::sin(t * 1.3f) * ry * 0.35f, glow);
    }
    regalia(s, g, headX, headY - hr, L, ctx);
}

// Painting order gives the depth: far arms, raised arm and coin, head, near arms, then suckers and
// face.
void octopus(Sculpt& s, const Geo& g, const Look& L, int frame, const Params&, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const Ramp& a = *L.accent;
    const float headX = g.cx + g.hw * 0.05f, headY = g.fy - g.hh * 1.3f, rx = g.hw * 0.5f, ry = g.hh * 0.58f;
    const float baseY = headY + ry * 0.7f;
    // Eight arms spreading from under the head, curling at their tips; the near ones over the far.
    auto arm = [&](Sculpt& l, int i, float width) {
        // Arms 0 to 3 go left and 4 to 7 right; n counts outward, so spread grows from 0.35 to
        // 0.95 hw.
        const float side = i < 4 ? -1.0f : 1.0f, n = static_cast<float>(i % 4);
        // The sign depends on the parity of i + frame, so the odd far arms sway against the even
        // near ones, and an odd step in frame flips them all.
        const float spread = (0.35f + 0.2f * n) * g.hw,
                    wave = ((i + frame) % 2 ? 1.0f : -1.0f) * g.hh * 0.06f;
        // Nine balls in a row make up one arm, shrinking from full width at the root to 0.4 of it
        // at the tip.
        for (int k = 0; k <= 8; ++k) {
            const float t = k / 8.0f;
            const float x = headX + side * (rx * 0.2f * n / 3 + spread * t +
                                            (t > 0.8f ? -side * g.hw * 0.3f * (t - 0.8f) : 0));
            // The arm reaches its lowest level, 1.5 pixels above the floor, at t of about 0.77.
            // Only the last two balls then lift: by 0.09 hh at t = 0.875 and 0.24 hh at t = 1,
            // before the wave is added.
            const float y = baseY + (g.fy - 1.5f - baseY) * std::min(1.0f, t * 1.3f) -
                            (t > 0.8f ? (t - 0.8f) * g.hh * 1.2f : 0) + std::sin(t * 6.0f) * wave;
            l.ball(x, y, width * (1.0f - 0.6f * t), width * (1.0f - 0.6f * t), b);
        }
    };
    const float width = g.hw * 0.13f;
    part(s, b[0], [&](Sculpt& l) {
        for (int i : {1, 3, 5, 7}) arm(l, i, width * 0.85f);
    });
    // One arm raised over the head, holding a gold coin of its hoard.
    const float raise = frame == 2 ? g.hh * 0.15f : 0.0f;
    part(s, b[0], [&](Sculpt& l) {
        // The shoulder end stays put inside the head, which is painted later and covers it. Elbow,
        // tip and coin all subtract raise, so they must change together or the coin leaves the
        // arm.
        l.stroke(headX + rx * 0.7f, baseY - ry * 0.2f, headX + rx * 1.5f, headY - ry * 0.2f - raise,
                 width * 1.3f, b[2]);
        l.stroke(headX + rx * 1.5f, headY - ry * 0.2f - raise, headX + rx * 1.55f, headY - ry * 0.9f - raise,
                 width, b[2]);
    });
    part(s, ctx.ramp("gold")[0], [&](Sculpt& l) {
        l.ball(headX + rx * 1.45f, headY - ry * 1.15f - raise, width * 1.3f, width * 1.3f, ctx.ramp("gold"));
    });
    part(s, b[0], [&](Sculpt& l) {
        l.ball(headX, headY, rx, ry, b);
        l.ball(headX, baseY, rx * 0.75f, ry * 0.35f, b);
    });
    part(s, b[0], [&](Sculpt& l) {
        for (int i : {0, 2, 4, 6}) arm(l, i, width);
    });
    // Suckers along the near arms.
    for (int i = 0; i < 4; ++i) {
        const float side = i < 2 ? -1.0f : 1.0f;
        s.dot(headX + side * g.hw * (0.3f + 0.25f * (i % 2)), g.fy - g.hh * 0.25f, (*L.belly)[4]);
    }
    patternOn(s, headX + rx * 0.2f, headY - ry * 0.1f, rx * 0.6f, ry * 0.6f, plainWith(L, 1));
    s.oval(headX - rx * 0.2f, headY - ry * 0.5f, rx * 0.25f, ry * 0.15f, a[4]);
    const float es = std::max(1.0f, rx * 0.22f);
    // The eyes are centred left of the head's middle, at -0.45 and +0.2 rx, which turns the face
    // to the left.
    eye(s, headX - rx * 0.45f, headY + ry * 0.3f, es, 1, ctx);
    eye(s, headX + rx * 0.2f, headY + ry * 0.3f, es, 1, ctx);
    regalia(s, g, headX, headY - ry, L, ctx);
}

void hermit(Sculpt& s, const Geo& g, const Look& L, int frame, const Params&, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const Ramp& shell = ctx.ramp("pink");
    const Rgba ink = ctx.color("ink");
    const float step = frame == 2 ? 0.7f : 0.0f;
    // Walking legs under the front.
    for (int i = 0; i < 3; ++i) {
        // On frame 2 the middle leg moves 0.7 pixels right and the outer two as far left; on other
        // frames step is zero.
        const float lx = g.cx - g.hw * (0.55f - 0.22f * i) + (i % 2 ? step : -step);
        s.stroke(lx + g.hw * 0.1f, g.fy - g.hh * 0.45f, lx - g.hw * 0.05f, g.fy - 0.5f, 1.2f, b[1]);
    }
    // The spiral shell: whorls getting smaller up to its tip, a stripe round each.
    const float sx = g.cx + g.hw * 0.25f, sy = g.fy - g.hh * 0.6f;
    part(s, shell[0], [&](Sculpt& l) {
        // This triangle fills the tip beyond the last whorl, whose centre stops two thirds of the
        // way along.
        l.shaded({{sx - g.hw * 0.3f, sy + g.hh * 0.2f},
                  {sx + g.hw * 0.75f, sy - g.hh * 1.25f},
                  {sx + g.hw * 0.55f, sy + g.hh * 0.45f}},
                 shell);
        for (int i = 0; i < 3; ++i) {
            // The radii are 0.55, 0.4 and 0.25 hw, and each smaller whorl is painted over the one
            // before.
            const float t = i / 3.0f, r = g.hw * (0.55f - 0.15f * i);
            l.ball(sx + g.hw * 0.55f * t, sy - g.hh * 0.85f * t, r, r * 0.9f, shell);
        }
    });
    // Stripes wait until all whorls are down, or the next whorl would cover part of them. t, r and
    // the centre repeat the formulas above and must be kept equal to them.
    for (int i = 0; i < 3; ++i) {
        const float t = i / 3.0f, r = g.hw * (0.55f - 0.15f * i);
        const float cx = sx + g.hw * 0.55f * t, cy = sy - g.hh * 0.85f * t;
        s.stroke(cx - r * 0.7f, cy + r * 0.3f, cx + r * 0.6f, cy - r * 0.5f, 1, shell[1]);
    }
    // The crab peeping out at the front: eyes on stalks, one big claw.
    const float bx = g.cx - g.hw * 0.35f, by = g.fy - g.hh * 0.5f;
    part(s, b[0], [&](Sculpt& l) { l.ball(bx, by, g.hw * 0.32f, g.hh * 0.28f, b); });
    for (int i = 0; i < 2; ++i) {
        const float ex = bx - g.hw * (0.15f - 0.22f * i), ey = by - g.hh * (0.65f + 0.05f * step);
        // The stalk starts inside the body's ellipse, so no gap shows between them.
        s.stroke(ex, by - g.hh * 0.2f, ex, ey, 1, b[1]);
        s.oval(ex, ey, std::max(1.0f, g.hw * 0.09f), std::max(1.0f, g.hw * 0.09f), ink);
        s.dot(ex - 0.3f, ey - 0.6f, ctx.color("white"));
    }
    part(s, b[0], [&](Sculpt& l) {
        // On frame 2 the claw's centre rises by 0.07 hh, from 0.05 hh below by to 0.02 hh above;
        // the pincer's points are taken from cx and cy and follow.
        const float cx = bx - g.hw * 0.45f, cy = by + g.hh * (0.05f - 0.1f * step);
        l.ball(cx, cy, g.hw * 0.25f, g.hh * 0.22f, b);
        l.shaded({{cx - g.hw * 0.3f, cy - g.hh * 0.05f},
                  {cx - g.hw * 0.1f, cy - g.hh * 0.45f},
                  {cx + g.hw * 0.05f, cy - g.hh * 0.1f}},
                 b);
    });
    // Unlike the other two kinds, the anchor passed here is near the shell's tip and not on the
    // animal's head.
    regalia(s, g, sx + g.hw * 0.4f, sy - g.hh * 1.1f, L, ctx);
}

}  // namespace artgen::monster
