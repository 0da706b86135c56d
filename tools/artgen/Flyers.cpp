// Birds and other winged kinds: a round bird, penguin, owl, bat, swan, hawk.
#include <algorithm>
#include <cmath>

#include "MonsterKit.h"

namespace artgen::monster {

// Bat, penguin and owl each have a block that paints the whole figure and returns. Any other kind
// falls through to the shared bird below, where swan and hawk alter proportions and a few parts.
// An unknown kind therefore comes out as the ordinary bird, but without the attribute crest, which
// tests for "bird" by name.
void flyer(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const Ramp& a = *L.accent;
    const std::string kind = o.get("kind", "bird");
    const Ramp& beakRamp = ctx.ramp("orange");
    const float flap = frame == 2 ? 1.0f : 0.0f;
    // A triangle whose upright edge sits at x and whose tip points left, the way the figures face.
    // With x = 10, y = 10 and size 4 the corners are (10, 8.8), (5.6, 10.4) and (10, 11.8), so x
    // must lie on the head for the beak to join it.
    auto beak = [&](float x, float y, float size) {
        part(s, beakRamp[0], [&](Sculpt& l) {
            l.shaded({{x, y - size * 0.3f}, {x - size * 1.1f, y + size * 0.1f}, {x, y + size * 0.45f}},
                     beakRamp);
        });
    };
    auto feet = [&](float x0, float x1, float from) {
        const Rgba f = beakRamp[2];
        s.stroke(x0, from, x0 - 0.3f, g.fy - 0.5f, 1, f);
        s.stroke(x1, from, x1 + 0.3f, g.fy - 0.5f, 1, f);
    };
    if (kind == "bat") {
        // Small body hanging in the air, wings spread, ears, fangs.
        s.oy = -g.hh * 0.25f + flap;
        const float cy = g.fy - g.hh * 0.9f;
        for (int side = -1; side <= 1; side += 2) {
            // Only the wing tip gets this lift. It sits at cy - 0.35 hh on frame 1 and at cy -
            // 0.95 hh on frame 2, while the root and the trailing edge stay still, which reads as
            // a flap.
            const float lift = frame == 2 ? -g.hh * 0.5f : g.hh * 0.1f;
            part(s, a[0], [&](Sculpt& l) {
                l.shaded({{g.cx, cy - g.hh * 0.2f},
                          {g.cx + side * g.hw * 0.95f, cy - g.hh * 0.45f + lift},
                          {g.cx + side * g.hw * 0.8f, cy + g.hh * 0.25f},
                          {g.cx + side * g.hw * 0.45f, cy + g.hh * 0.1f},
                          {g.cx + side * g.hw * 0.3f, cy + g.hh * 0.35f}},
                         a);
            });
        }
        part(s, b[0], [&](Sculpt& l) {
            l.shaded({{g.cx - g.hw * 0.35f, cy - g.hh * 0.2f},
                      {g.cx - g.hw * 0.25f, cy - g.hh * 0.75f},
                      {g.cx - g.hw * 0.05f, cy - g.hh * 0.35f}},
                     b);
            l.shaded({{g.cx + g.hw * 0.05f, cy - g.hh * 0.35f},
                      {g.cx + g.hw * 0.25f, cy - g.hh * 0.75f},
                      {g.cx + g.hw * 0.35f, cy - g.hh * 0.2f}},
                     b);
            l.ball(g.cx, cy, g.hw * 0.38f, g.hh * 0.38f, b);
        });
        // The eyes get a fixed 1 instead of L.eyes, so the look's own eye setting has no effect on
        // a bat. The size is held at 1 or more so that small figures keep their eyes.
        eye(s, g.cx - g.hw * 0.17f, cy - g.hh * 0.05f, std::max(1.0f, g.hw * 0.1f), 1, ctx);
        eye(s, g.cx + g.hw * 0.12f, cy - g.hh * 0.05f, std::max(1.0f, g.hw * 0.1f), 1, ctx);
        s.dot(g.cx - g.hw * 0.1f, cy + g.hh * 0.2f, ctx.color("white"));
        s.dot(g.cx + g.hw * 0.05f, cy + g.hh * 0.2f, ctx.color("white"));
        regalia(s, g, g.cx, cy - g.hh * 0.4f, L, ctx);
        // The offset belongs to the caller's Sculpt, so it must be back at 0 before this early
        // return or whatever is drawn next would be shifted too.
        s.oy = 0;
        return;
    }
    if (kind == "penguin") {
        const float cy = g.fy - g.hh * 0.85f, rx = g.hw * 0.5f, ry = g.hh * 0.8f;
        feet(g.cx - rx * 0.35f, g.cx + rx * 0.35f, g.fy - 2);
        part(s, b[0], [&](Sculpt& l) { l.ball(g.cx + flap * 0.3f, cy, rx, ry, b); });
        // The pale front runs from -0.82 rx to +0.42 rx around the middle, which leaves a band of
        // body colour on the right as the penguin's back.
        s.ball(g.cx - rx * 0.2f, cy + ry * 0.15f, rx * 0.62f, ry * 0.7f, ctx.ramp("grey"), 4);
        part(s, b[0], [&](Sculpt& l) {
            // Just the flipper's tip moves: 0.3 ry below the centre on frame 1 and 0.1 ry below it
            // on frame 2.
            l.shaded({{g.cx + rx * 0.6f, cy - ry * 0.2f},
                      {g.cx + rx * 1.2f, cy + ry * (0.3f - 0.2f * flap)},
                      {g.cx + rx * 0.7f, cy + ry * 0.35f}},
                     b);
        });
        beak(g.cx - rx * 0.85f, cy - ry * 0.35f, rx * 0.4f);
        eye(s, g.cx - rx * 0.45f, cy - ry * 0.45f, std::max(1.0f, rx * 0.2f), L.eyes, ctx);
        regalia(s, g, g.cx, cy - ry, L, ctx);
        return;
    }
    if (kind == "owl") {
        const float cy = g.fy - g.hh * 0.8f, rx = g.hw * 0.62f, ry = g.hh * 0.72f;
        feet(g.cx - rx * 0.3f, g.cx + rx * 0.3f, g.fy - 2);
        part(s, b[0], [&](Sculpt& l) {
            // The outer corner of each ear tuft lies on the edge of the body ball (0.8² + 0.6² =
            // 1) and the inner one inside it, so the tufts grow out of the head without a gap.
            l.shaded({{g.cx - rx * 0.8f, cy - ry * 0.6f},
                      {g.cx - rx * 0.65f, cy - ry * 1.25f},
                      {g.cx - rx * 0.25f, cy - ry * 0.75f}},
                     b);
            l.shaded({{g.cx + rx * 0.25f, cy - ry * 0.75f},
                      {g.cx + rx * 0.65f, cy - ry * 1.25f},
                      {g.cx + rx * 0.8f, cy - ry * 0.6f}},
                     b);
            l.ball(g.cx, cy, rx, ry, b);
        });
        s.oval(g.cx, cy + ry * 0.35f, rx * 0.55f, ry * 0.45f, (*L.belly)[4]);
        for (int i = 0; i < 3; ++i)
            s.stroke(g.cx - rx * 0.3f + i * rx * 0.3f, cy + ry * 0.25f, g.cx - rx * 0.25f + i * rx * 0.3f,
                     cy + ry * 0.35f, 1, (*L.belly)[1]);
        for (int side = -1; side <= 1; side += 2) {
            // Both radii come from rx, so the eye discs stay round however tall the body is. Their
            // centres are 0.38 rx from the middle and their radius is 0.32 rx, which keeps them
            // 0.12 rx apart.
            s.oval(g.cx + side * rx * 0.38f, cy - ry * 0.3f, rx * 0.32f, rx * 0.32f, (*L.belly)[4]);
            eye(s, g.cx + side * rx * 0.38f, cy - ry * 0.3f, std::max(1.0f, rx * 0.2f),
                frame == 2 && side == 1 ? 2 : L.eyes, ctx);
        }
        beak(g.cx + rx * 0.1f, cy - ry * 0.05f, rx * 0.22f);
        part(s, a[0],
             [&](Sculpt& l) { l.ball(g.cx + rx * 0.85f, cy + ry * 0.1f, rx * 0.25f, ry * 0.5f, a); });
        regalia(s, g, g.cx, cy - ry, L, ctx);
        return;
    }
    const bool swan = kind == "swan", raptor = kind == "hawk";
    const float bodyX = g.cx + g.hw * 0.1f, bodyY = g.fy - g.hh * (swan ? 0.5f : 0.72f);
    // The swan's body ends 0.08 hh above the ground and the other birds' 0.14 hh above it, which
    // leaves the latter room for legs.
    const float rx = g.hw * (swan ? 0.72f : 0.64f), ry = g.hh * (swan ? 0.42f : 0.58f);
    // The legs start at 0.8 ry, inside the body's outline, and are drawn before it so that the
    // body hides their upper ends.
    if (!swan) feet(bodyX - rx * 0.3f, bodyX + rx * 0.25f, bodyY + ry * 0.8f);
    // Tail feathers, body, breast.
    part(s, a[0], [&](Sculpt& l) {
        l.shaded({{bodyX + rx * 0.6f, bodyY},
                  {bodyX + rx * 1.45f, bodyY - ry * 0.55f},
                  {bodyX + rx * 1.3f, bodyY + ry * 0.3f}},
                 a);
    });
    part(s, b[0], [&](Sculpt& l) { l.ball(bodyX, bodyY, rx, ry, b); });
    s.oval(bodyX - rx * 0.2f, bodyY + ry * 0.35f, rx * 0.5f, ry * 0.4f, (*L.belly)[4]);
    // Wing: folded on frame 1, raised on frame 2 (raised on both for birds of prey).
    if (frame == 2 || raptor)
        wing(s, bodyX - rx * 0.15f, bodyY - ry * 0.1f, g.hh * (raptor ? 1.0f : 0.8f),
             frame == 2 ? g.hh * 0.25f : 0.0f, a, true);
    else
        part(s, a[0],
             [&](Sculpt& l) { l.ball(bodyX + rx * 0.3f, bodyY + ry * 0.1f, rx * 0.55f, ry * 0.45f, a); });
    // Head (a swan's on a long neck).
    float headX = bodyX - rx * 0.55f, headY = bodyY - ry * 0.75f;
    const float hr = ry * (swan ? 0.5f : 0.55f);
    if (swan) {
        // This replaces the head position before the neck, head, beak, eye and regalia use it, so
        // they all follow the swan's raised head.
        headX = bodyX - rx * 0.8f, headY = bodyY - g.hh * 1.1f;
        part(s, b[0], [&](Sculpt& l) {
            // The neck goes out to 0.95 rx on the left and then back to the head at 0.8 rx, and
            // the shared point makes the bend.
            l.stroke(bodyX - rx * 0.5f, bodyY - ry * 0.3f, bodyX - rx * 0.95f, bodyY - g.hh * 0.6f,
                     std::max(1.5f, g.hw * 0.15f), b[3]);
            l.stroke(bodyX - rx * 0.95f, bodyY - g.hh * 0.6f, headX, headY, std::max(1.5f, g.hw * 0.15f),
                     b[3]);
        });
    }
    part(s, b[0], [&](Sculpt& l) { l.ball(headX, headY, hr, hr, b); });
    beak(headX - hr * 0.7f, headY + hr * 0.05f, hr * (raptor ? 0.75f : 0.6f));
    // The beak's tip is at about -1.5 hr, so a dot at -1.3 hr and a little lower gives it a hook.
    if (raptor) s.dot(headX - hr * 1.3f, headY + hr * 0.35f, beakRamp[1]);
    eye(s, headX - hr * 0.15f, headY - hr * 0.15f, std::max(1.0f, hr * 0.3f), raptor ? 1 : L.eyes, ctx);
    if (kind == "bird" && L.attr >= 1) {
        // A plain bird wears its attribute on its head: a flame, a drop, a sprout, a bolt...
        crest(s, headX + hr * 0.1f, headY - hr * 0.75f, hr * 1.2f, L.attr, ctx);
    } else if (!swan) {
        // Reached by hawks, by unknown kinds and by a plain bird whose attr is below 1. A swan
        // gets neither crest nor tuft.
        part(s, a[0], [&](Sculpt& l) {
            l.shaded({{headX, headY - hr * 0.8f},
                      {headX + hr * 0.9f, headY - hr * 1.7f},
                      {headX + hr * 0.5f, headY - hr * 0.6f}},
                     a);
        });
    }
    regalia(s, g, headX, headY - hr, L, ctx);
}

}  // namespace artgen::monster
