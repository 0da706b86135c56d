// Body plans without limbs to speak of: slimes, ghosts, plants, mushrooms.
#include <algorithm>
#include <cmath>

#include "MonsterKit.h"

namespace artgen::monster {

// The pose depends on frame 2 alone: it widens and lowers the drop, while other frames share one
// shape and differ at most in the sparkles under the light form. The order of calls is the
// stacking order: body, highlight, pattern, face, then crest or horns, and regalia on top.
void slime(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    // A jelly drop shaped by its attribute: a flame of a drop for fire, the classic drop for water,
    // a squat one with a sprout for wood, a floating orb under a halo for light, a puddle with dark
    // horns for dark, bristling with static for thunder.
    const int form = L.attr;
    const float squash = frame == 2 ? 1.0f : 0.0f;
    // The factors per form multiply the common size. At rest a fire drop gets rx = 0.92 * 0.78 =
    // 0.72 of g.hw and ry = 0.62 * 1.12 = 0.69 of g.hh; a dark one gets ry = 0.62 * 0.62 = 0.38 of
    // g.hh.
    const float wide = form == 5 ? 1.08f : form == 1 ? 0.78f : form == 4 ? 0.8f : 1.0f;
    const float tall = form == 5 ? 0.62f : form == 1 ? 1.12f : form == 3 ? 0.85f : 1.0f;
    const float rx = g.hw * (0.92f + 0.08f * squash) * wide, ry = g.hh * (0.62f - 0.06f * squash) * tall;
    const float hover = form == 4 ? g.hh * (0.28f - 0.06f * squash) : 0.0f;
    // Y grows downwards. The centre lies only 0.7 ry above the ground line, so the lowest ball
    // hangs 0.3 ry below it; the cut at the end of the body layer relies on this overhang to give
    // a flat base.
    const float baseY = g.fy - ry * 0.7f - hover, domeY = baseY - ry * (0.55f - 0.1f * squash);
    const Ramp& b = *L.body;
    part(s, b[0], [&](Sculpt& l) {
        if (form == 4) {
            // The bottom edge comes to g.fy + 0.15 ry - hover, which at rest is about 0.19 g.hh
            // above the ground. Nothing reaches below the ground line, so returning before the cut
            // loses nothing.
            l.ball(g.cx, baseY - ry * 0.2f, rx, ry * 1.05f, b);  // round all over, off the ground
            return;
        }
        l.ball(g.cx, baseY, rx, ry, b);
        // The dome is shifted slightly left of the base, and the third ball covers the joint
        // between the two so that the drop reads as one mass.
        l.ball(g.cx - rx * 0.05f, domeY, rx * 0.72f, ry * 0.95f, b);
        l.ball(g.cx - rx * 0.05f, baseY - ry * 0.1f, rx * 0.9f, ry * 0.8f, b);
        // In frame 2 the tall tongue sinks from 1.75 to 1.6 ry while the left one grows from 1.2
        // to 1.35 ry, which makes the fire flicker instead of just shrinking with the body.
        if (form == 1) {
            // Tongues of flame for a top.
            l.shaded({{g.cx - rx * 0.7f, domeY - ry * 0.3f},
                      {g.cx - rx * 0.55f, domeY - ry * (1.2f + 0.15f * squash)},
                      {g.cx - rx * 0.15f, domeY - ry * 0.8f},
                      {g.cx + rx * 0.1f, domeY - ry * (1.75f - 0.15f * squash)},
                      {g.cx + rx * 0.4f, domeY - ry * 0.85f},
                      {g.cx + rx * 0.75f, domeY - ry * 1.2f},
                      {g.cx + rx * 0.7f, domeY - ry * 0.3f}},
                     b);
        } else if (form == 6) {
            // Three spikes: the middle one rises to 1.55 ry above the dome's centre, the outer
            // ones to 1.35 ry. The outer tips lean away from the middle, at 0.75 rx from the axis
            // over a base centred at 0.45 rx.
            for (int i = -1; i <= 1; ++i)
                l.shaded({{g.cx + i * rx * 0.45f - rx * 0.22f, domeY - ry * 0.6f},
                          {g.cx + i * rx * 0.6f + (i == 0 ? 0 : i * rx * 0.15f),
                           domeY - ry * (1.35f + 0.2f * (i == 0))},
                          {g.cx + i * rx * 0.45f + rx * 0.22f, domeY - ry * 0.6f}},
                         b);
        } else if (form != 3) {
            // The single curled tip also goes on the dark form and on attributes without a shape
            // of their own. Wood leaves its dome bare here, because its crest is added after the
            // body.
            l.shaded({{g.cx - rx * 0.2f, domeY - ry * 0.8f},
                      {g.cx + rx * 0.25f, domeY - ry * 1.35f},
                      {g.cx + rx * 0.2f, domeY - ry * 0.7f}},
                     b);
        }
        // Drips: two at the sides, more and longer on a puddle.
        l.ball(g.cx - rx * 0.85f, g.fy - ry * 0.2f, rx * 0.16f, ry * 0.2f, b);
        l.ball(g.cx + rx * 0.8f, g.fy - ry * 0.25f, rx * 0.14f, ry * 0.18f, b);
        if (form == 5)
            for (float x : {-1.05f, 1.02f})
                l.ball(g.cx + rx * x, g.fy - ry * 0.12f, rx * 0.12f, ry * 0.14f, b);
        // This has to stay the last drawing in the layer: it blanks every row from the ground line
        // down, and anything drawn later could hang below the flat base again. Rounding up keeps
        // the pixel row that the ground line passes through.
        l.img.fillRect({0, static_cast<int>(std::ceil(l.Y(g.fy))), l.img.width(), l.img.height()}, Rgba{});
    });
    // The exact upper edge of the body, without tongues or spikes: the light orb's centre is 0.2
    // ry above baseY with a radius of 1.05 ry, and the dome has a radius of 0.95 ry. Crest and
    // regalia are placed by it, so it must follow changes to those balls.
    const float top = form == 4 ? baseY - ry * 1.25f : domeY - ry * 0.95f;
    // Sparkles in the gap under the floating orb. They alternate between 0.08 and 0.14 g.hh above
    // the ground, and adding the frame to the index swaps the two heights from one frame to the
    // next.
    if (form == 4)
        for (int i = 0; i < 3; ++i)
            s.dot(g.cx + rx * (0.6f * i - 0.6f), g.fy - g.hh * (0.08f + 0.06f * ((i + frame) % 2)),
                  ctx.color("yellow4"));
    s.oval(g.cx - rx * 0.42f, domeY - ry * 0.25f, std::max(1.0f, rx * 0.16f), std::max(1.0f, ry * 0.22f),
           ctx.color("white"));
    s.dot(g.cx - rx * 0.2f, domeY - ry * 0.6f, ctx.color("white"));
    patternOn(s, g.cx + rx * 0.25f, baseY, rx * 0.55f, ry * 0.5f, L);
    // The lower limit of 1 keeps the eyes visible on small sprites: with g.hw = 6 the product
    // would be only 0.78. Other sizes in these body plans are limited for the same reason.
    const float es = std::max(1.0f, g.hw * 0.13f), ey = baseY - ry * 0.25f;
    // The eyes sit at -0.4 and +0.08 rx, so their middle is left of the axis and the creature
    // looks to the left. The mouth is centred under them in the same way.
    eye(s, g.cx - rx * 0.4f, ey, es, L.eyes, ctx);
    eye(s, g.cx + rx * 0.08f, ey, es, L.eyes, ctx);
    s.stroke(g.cx - rx * 0.3f, ey + es * 2.2f, g.cx - rx * 0.05f, ey + es * 2.2f, 1, b[0]);
    // A crown value of 1 leaves out the crest and the horns, which would stand in the same place;
    // any other value, including the default -1, keeps them. The value is also handed on to
    // regalia.
    const int crown = o.getInt("crown", -1);
    if (form >= 3 && crown != 1) crest(s, g.cx - rx * 0.05f, top + ry * 0.1f, g.hh * 0.42f, form, ctx);
    if (form == 2 && crown != 1)
        horns(s, g.cx - rx * 0.15f, domeY - ry * 0.75f, g.hw * 0.2f, L.horns == 1 ? 1 : 0, *L.accent);
    regalia(s, g, g.cx - rx * 0.1f, top, L, ctx, crown);
}

// The lantern and orb kinds are complete drawings that return early. The rest share the draped
// body: shade finishes with its own face and returns, monk only adds a face patch and goes on to
// the common face. Lantern and shade never reach regalia.
void ghost(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const std::string kind = o.get("kind");
    // The shift belongs to the caller's Sculpt and outlives this call, so each way out has to set
    // it back to 0. A new early return without that would move whatever is drawn next.
    s.oy = frame == 2 ? -1.0f : 0.0f;
    const Rgba ink = ctx.color("ink");
    if (kind == "lantern") {
        const float top = g.top() + g.hh * 0.15f, bottom = g.fy - g.hh * 0.2f;
        s.stroke(g.cx, top - g.hh * 0.15f, g.cx, top, 1, ctx.color("grey3"));
        part(s, ctx.ramp("brown")[0], [&](Sculpt& l) {
            l.shaded({{g.cx - g.hw * 0.55f, top},
                      {g.cx + g.hw * 0.55f, top},
                      {g.cx + g.hw * 0.45f, top + g.hh * 0.18f},
                      {g.cx - g.hw * 0.45f, top + g.hh * 0.18f}},
                     ctx.ramp("brown"));
        });
        part(s, b[0], [&](Sculpt& l) {
            l.ball(g.cx, (top + bottom) / 2 + g.hh * 0.1f, g.hw * 0.7f, (bottom - top) * 0.45f, *L.accent);
        });
        // The glow is painted over the lantern's body and before the face, so that the ink mouth,
        // 0.35 g.hh below the eyes, stands out dark against it.
        s.ball(g.cx, (top + bottom) / 2 + g.hh * 0.25f, g.hw * 0.25f, g.hh * 0.3f, ctx.ramp("yellow"));
        const float ey = (top + bottom) / 2;
        s.oval(g.cx - g.hw * 0.3f, ey, std::max(1.0f, g.hw * 0.1f), std::max(1.0f, g.hh * 0.1f), ink);
        s.oval(g.cx + g.hw * 0.15f, ey, std::max(1.0f, g.hw * 0.1f), std::max(1.0f, g.hh * 0.1f), ink);
        s.oval(g.cx - g.hw * 0.05f, ey + g.hh * 0.35f, g.hw * 0.2f, g.hh * 0.1f, ink);
        s.oy = 0;
        return;
    }
    if (kind == "orb") {
        // With its centre 0.85 g.hh up and a radius of 0.5 g.hh, the orb floats 0.35 g.hh above
        // the ground. Both radii come from the height, so it stays a circle on wide and narrow
        // sprites alike.
        const float cy = g.fy - g.hh * 0.85f, r = g.hh * 0.5f;
        part(s, b[0], [&](Sculpt& l) {
            // The tail is drawn before the ball, which hides its root. Its upper tip uses the
            // frame number directly, so all three poses differ: the bolt reaches 1.0, 1.2 and 1.4
            // r above the centre, the plain tail 1.6, 1.9 and 2.2 r.
            if (L.attr == 6)  // a thunder ball trails a bolt
                l.shaded({{g.cx, cy - r * 0.6f},
                          {g.cx + r * 1.3f, cy - r * (1.0f + 0.2f * frame)},
                          {g.cx + r * 1.0f, cy - r * 0.2f},
                          {g.cx + r * 2.0f, cy - r * 0.1f},
                          {g.cx + r * 0.9f, cy + r * 0.9f},
                          {g.cx + r * 1.1f, cy + r * 0.3f},
                          {g.cx + r * 0.2f, cy + r * 0.5f}},
                         *L.accent);
            else
                l.shaded({{g.cx - r * 0.6f, cy - r * 0.5f},
                          {g.cx + r * 1.9f, cy - r * (1.6f + 0.3f * frame)},
                          {g.cx + r * 0.5f, cy + r * 0.7f}},
                         *L.accent);
            l.ball(g.cx, cy, r, r, b);
        });
        s.ball(g.cx - r * 0.2f, cy - r * 0.1f, r * 0.5f, r * 0.5f, *L.accent);
        eye(s, g.cx - r * 0.45f, cy, std::max(1.0f, r * 0.22f), L.eyes, ctx);
        eye(s, g.cx + r * 0.15f, cy, std::max(1.0f, r * 0.22f), L.eyes, ctx);
        regalia(s, g, g.cx, cy - r, L, ctx);
        s.oy = 0;
        return;
    }
    // The extra 1 puts the upper edge of the head ball at top + 1, the height at which regalia is
    // later attached.
    const float top = g.top(), rx = g.hw * 0.78f, ry = g.hh * 0.62f, cy = top + ry + 1;
    const float wave = frame == 2 ? 1.0f : -1.0f;
    part(s, b[0], [&](Sculpt& l) {
        l.ball(g.cx, cy, rx, ry, b);
        // The hem zigzags between points 0.3 to 0.35 g.hh above the ground and notches at 0.5. In
        // frame 2 the two outer points move apart and in the other frames they draw in, while the
        // middle point swings sideways.
        l.shaded({{g.cx - rx, cy},
                  {g.cx + rx, cy},
                  {g.cx + rx * 0.9f + wave, g.fy - g.hh * 0.35f},
                  {g.cx + rx * 0.3f, g.fy - g.hh * 0.5f},
                  {g.cx - rx * 0.2f + wave, g.fy - g.hh * 0.3f},
                  {g.cx - rx * 0.7f, g.fy - g.hh * 0.5f},
                  {g.cx - rx * 0.95f - wave, g.fy - g.hh * 0.35f}},
                 b);
        // A second, slightly smaller ball paints over the straight upper edge that the cloth
        // leaves across the head. At 97 percent it stays inside the first ball, so the silhouette
        // does not change.
        l.ball(g.cx, cy, rx * 0.97f, ry * 0.97f, b);
    });
    part(s, b[0], [&](Sculpt& l) {
        l.ball(g.cx - rx * 0.95f, cy + ry * 0.55f + wave * 0.5f, rx * 0.25f, ry * 0.18f, b);
    });
    if (kind == "shade") {
        // The lord of the dead: dark flames for a crown, clawed hands reaching out, red eyes.
        horns(s, g.cx - rx * 0.2f, top + g.hh * 0.3f, g.hh * 0.3f, 2, ctx.ramp("grey"));
        // Side 0 puts a hand 1.05 rx to the left, side 1 one 0.95 rx to the right and a little
        // lower. The claws of both point left, the way the figure faces.
        for (int side = 0; side < 2; ++side) {
            const float hx = g.cx - rx * (side == 0 ? 1.05f : -0.95f),
                        hy = cy + ry * (0.45f + 0.15f * side) + wave;
            part(s, b[0], [&](Sculpt& l) { l.ball(hx, hy, rx * 0.2f, ry * 0.2f, b); });
            for (int c = -1; c <= 1; ++c)
                s.stroke(hx - rx * 0.12f, hy + c * ry * 0.12f, hx - rx * 0.3f, hy + c * ry * 0.2f + ry * 0.1f,
                         1, ink);
        }
        s.oval(g.cx - rx * 0.45f, cy, std::max(1.0f, g.hw * 0.12f), std::max(1.0f, g.hw * 0.1f), ink);
        s.oval(g.cx + rx * 0.05f, cy, std::max(1.0f, g.hw * 0.12f), std::max(1.0f, g.hw * 0.1f), ink);
        s.dot(g.cx - rx * 0.45f, cy, ctx.ramp("red")[3]);
        s.dot(g.cx + rx * 0.05f, cy, ctx.ramp("red")[3]);
        s.stroke(g.cx - rx * 0.45f, cy + ry * 0.45f, g.cx + rx * 0.1f, cy + ry * 0.5f,
                 std::max(1.0f, g.hh * 0.08f), ink);
        s.oy = 0;
        return;
    }
    // The patch has to come before the eyes and the mouth, which are then drawn on top of it.
    if (kind == "monk") {
        part(s, b[0],
             [&](Sculpt& l) { l.ball(g.cx - rx * 0.1f, cy - ry * 0.15f, rx * 0.7f, ry * 0.6f, *L.belly); });
    }
    const float es = std::max(1.0f, g.hw * 0.12f);
    s.oval(g.cx - rx * 0.45f, cy, es, es * 1.5f, ink);
    s.oval(g.cx + rx * 0.05f, cy, es, es * 1.5f, ink);
    s.dot(g.cx - rx * 0.5f, cy - es * 0.6f, (*L.accent)[4]);
    s.oval(g.cx - rx * 0.2f, cy + ry * 0.5f, es * 0.9f, es * 0.7f, ink);
    regalia(s, g, g.cx - rx * 0.2f, top + 1, L, ctx);
    s.oy = 0;
}

// The mandrake keeps fixed sand and green colours whatever the Look says. The flower takes its
// petals and centre from the Look, and only its stem and leaves are always green.
void plant(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Ramp& leaf = ctx.ramp("green");
    const float sway = frame == 2 ? 1.0f : 0.0f;
    if (o.get("kind") == "mandrake") {
        // A root with a face, leaves sprouting from its head, two little root legs.
        const Ramp& root = ctx.ramp("sand");
        const float by = g.fy - g.hh * 0.75f;
        // The legs come before the root ball, which reaches down to 0.2 g.hh above the ground and
        // so covers their upper ends at 0.4.
        part(s, root[0], [&](Sculpt& l) {
            l.stroke(g.cx - g.hw * 0.25f, g.fy - g.hh * 0.4f, g.cx - g.hw * 0.35f - sway, g.fy - 0.5f,
                     std::max(1.5f, g.hw * 0.12f), root[2]);
            l.stroke(g.cx + g.hw * 0.25f, g.fy - g.hh * 0.4f, g.cx + g.hw * 0.35f + sway, g.fy - 0.5f,
                     std::max(1.5f, g.hw * 0.12f), root[2]);
        });
        part(s, leaf[0], [&](Sculpt& l) {
            for (int i = -1; i <= 1; ++i)
                l.shaded({{g.cx + i * g.hw * 0.1f, by - g.hh * 0.55f},
                          {g.cx + i * g.hw * 0.7f + sway, g.top()},
                          {g.cx + i * g.hw * 0.35f, by - g.hh * 0.5f}},
                         leaf);
        });
        part(s, root[0], [&](Sculpt& l) { l.ball(g.cx, by, g.hw * 0.55f, g.hh * 0.55f, root); });
        eye(s, g.cx - g.hw * 0.25f, by - g.hh * 0.05f, std::max(1.0f, g.hw * 0.12f), 1, ctx);
        eye(s, g.cx + g.hw * 0.1f, by - g.hh * 0.05f, std::max(1.0f, g.hw * 0.12f), 1, ctx);
        s.oval(g.cx - g.hw * 0.08f, by + g.hh * 0.25f, g.hw * 0.15f, g.hh * 0.08f, ctx.color("ink"));
        regalia(s, g, g.cx, by - g.hh * 0.55f, L, ctx);
        return;
    }
    // The whole head hangs on headX, so adding the sway here moves stem tip, petals, face and
    // regalia together while the foot of the stem stays put.
    const float headY = g.fy - g.hh * 1.2f, hr = g.hh * 0.5f, headX = g.cx - g.hw * 0.05f + sway;
    part(s, leaf[0], [&](Sculpt& l) {
        l.stroke(g.cx, g.fy - 1, headX, headY, std::max(1.5f, g.hw * 0.12f), leaf[2]);
        l.shaded({{g.cx, g.fy - 1},
                  {g.cx - g.hw * 0.85f, g.fy - g.hh * 0.55f - sway},
                  {g.cx - g.hw * 0.3f, g.fy - g.hh * 0.2f}},
                 leaf);
        l.shaded({{g.cx, g.fy - 1},
                  {g.cx + g.hw * 0.85f, g.fy - g.hh * 0.5f + sway},
                  {g.cx + g.hw * 0.3f, g.fy - g.hh * 0.15f}},
                 leaf);
    });
    part(s, (*L.accent)[0], [&](Sculpt& l) {
        for (int i = 0; i < 6; ++i) {
            // Six petals, 60 degrees apart. Neighbouring centres are 0.95 hr from each other and
            // each petal has a radius of 0.5 hr, so they just overlap and close the ring. The sway
            // turns the ring by 0.2 radians, about 11 degrees.
            const float a = i * 3.14159265f / 3 + sway * 0.2f;
            l.ball(headX + std::cos(a) * hr * 0.95f, headY + std::sin(a) * hr * 0.95f, hr * 0.5f, hr * 0.5f,
                   *L.accent);
        }
    });
    // The petals' inner edges lie 0.45 hr from the middle; a centre of 0.8 hr drawn over them
    // leaves no hole.
    part(s, (*L.body)[0], [&](Sculpt& l) { l.ball(headX, headY, hr * 0.8f, hr * 0.8f, *L.body); });
    const float es = std::max(1.0f, hr * 0.2f);
    eye(s, headX - hr * 0.35f, headY - hr * 0.05f, es, L.eyes, ctx);
    eye(s, headX + hr * 0.2f, headY - hr * 0.05f, es, L.eyes, ctx);
    s.stroke(headX - hr * 0.2f, headY + hr * 0.4f, headX + hr * 0.1f, headY + hr * 0.4f, 1, (*L.body)[0]);
    regalia(s, g, headX, headY - hr * 1.3f, L, ctx);
}

void mushroom(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const float bob = frame == 2 ? 1.0f : 0.0f;
    const bool acorn = o.get("kind") == "acorn";
    const Ramp& stem = acorn ? ctx.ramp("brown") : ctx.ramp("sand");
    const Ramp& cap = acorn ? ctx.ramp("brown") : *L.body;
    // In frame 2 the cap and the eyes sink by 1 but the body by only half of that, and the feet do
    // not move, so the figure seems to press itself together.
    const float capY = g.fy - g.hh * (acorn ? 1.3f : 1.15f) + bob, capRx = g.hw * (acorn ? 0.7f : 0.95f),
                capRy = g.hh * (acorn ? 0.42f : 0.6f);
    part(s, stem[0], [&](Sculpt& l) {
        l.ball(g.cx - g.hw * 0.3f, g.fy - 1.2f, g.hw * 0.2f, 1.5f, stem);
        l.ball(g.cx + g.hw * 0.3f, g.fy - 1.2f, g.hw * 0.2f, 1.5f, stem);
    });
    part(s, stem[0], [&](Sculpt& l) {
        if (acorn)
            l.ball(g.cx, g.fy - g.hh * 0.62f + bob * 0.5f, g.hw * 0.62f, g.hh * 0.62f, ctx.ramp("orange"));
        else
            l.ball(g.cx, g.fy - g.hh * 0.5f + bob * 0.5f, g.hw * 0.55f, g.hh * 0.52f, stem);
    });
    const float es = std::max(1.0f, g.hw * 0.12f);
    eye(s, g.cx - g.hw * 0.3f, g.fy - g.hh * 0.5f + bob, es, L.eyes, ctx);
    eye(s, g.cx + g.hw * 0.1f, g.fy - g.hh * 0.5f + bob, es, L.eyes, ctx);
    // The cap follows the eyes so that it can overlap them like a hat: on a mushroom its ball
    // reaches down to 0.55 g.hh above the ground, close over the eye line at 0.5.
    part(s, cap[0], [&](Sculpt& l) {
        l.ball(g.cx, capY, capRx, capRy, cap);
        l.poly({{g.cx - capRx, capY},
                {g.cx + capRx, capY},
                {g.cx + capRx * 0.8f, capY + capRy * 0.45f},
                {g.cx - capRx * 0.8f, capY + capRy * 0.45f}},
               cap[1]);
    });
    if (acorn) {
        // Five slanted scores at -0.7, -0.35, 0, 0.35 and 0.7 of capRx give the acorn cup its
        // texture.
        for (int i = -2; i <= 2; ++i)
            s.stroke(g.cx + i * capRx * 0.35f, capY - capRy * 0.5f, g.cx + i * capRx * 0.35f + 1,
                     capY + capRy * 0.3f, 1, cap[1]);
        s.stroke(g.cx, capY - capRy, g.cx + 1.5f, capY - capRy - g.hh * 0.2f, 1.5f, cap[1]);
    } else {
        for (int i = 0; i < 3; ++i)
            s.oval(g.cx - capRx * 0.5f + i * capRx * 0.5f, capY - capRy * (0.3f + 0.25f * (i % 2)),
                   std::max(1.0f, capRx * 0.14f), std::max(1.0f, capRy * 0.16f), (*L.accent)[4]);
    }
    regalia(s, g, g.cx, capY - capRy, L, ctx);
}

}  // namespace artgen::monster
