// Golems, each built of its own matter: a hunched heap of magma rock, an ice giant bristling with
// crystals, a walking tree, a floating body of stardust, a machine on treads, a mountain of a rock
// king, a one-eyed guardian pillar of the ruins and a thunder god's statue ringed by drums.
#include <algorithm>
#include <cmath>

#include "MonsterKit.h"

namespace artgen::monster {

namespace {

// What each builder below needs, held by reference, so a Golem must not outlive the golem() call
// that makes it. The order of the fields matters: golem() fills the first five by position, the
// builders unpack all seven by position, and b and a are initialised from L and so must follow it.
// A new field has to be added to every unpacking line.
struct Golem {
    Sculpt& s;
    const Geo& g;
    const Look& L;
    int frame;
    const ArtContext& ctx;
    const Ramp& b = *L.body;
    const Ramp& a = *L.accent;
    Rgba glow() const { return (*L.accent)[4]; }
    // The shared arm movement: nothing on frame 1, 0.12 hh upwards on frame 2. Builders with two
    // moving arms multiply it by opposite signs so that one rises while the other sinks.
    float arm() const { return frame == 2 ? -g.hh * 0.12f : 0.0f; }
    // Two glowing slits under a brow.
    void slits(float x, float y, float w) const {
        const float t = std::max(1.0f, g.hh * 0.08f);
        // The inner end of each slit is 0.3 t lower than the outer one, which gives the frown. The
        // left slit is 0.7 w long and the right 0.6 w, and the pair sits left of x, so the face
        // looks to the left.
        s.stroke(x - w, y, x - w * 0.3f, y + t * 0.3f, t, glow());
        s.stroke(x + w * 0.2f, y + t * 0.3f, x + w * 0.8f, y, t, glow());
    }
};

// Also the fallback for unknown kinds. The masses are laid from back to front: legs, torso with
// hump, arm, head. The head's top is only 0.05 hh above the torso ball's, which is what makes it
// look sunken.
void magma(const Golem& G) {
    auto& [s, g, L, frame, ctx, b, a] = G;
    const Rgba lava = ctx.ramp("yellow")[4], crack = ctx.ramp("orange")[3];
    // Hunched: a heap of boulders, knuckles on the ground, the head sunk between the shoulders.
    part(s, b[0], [&](Sculpt& l) {
        l.ball(g.cx + g.hw * 0.35f, g.fy - g.hh * 0.3f, g.hw * 0.35f, g.hh * 0.3f, b);
        l.ball(g.cx - g.hw * 0.1f, g.fy - g.hh * 0.3f, g.hw * 0.35f, g.hh * 0.3f, b);
    });
    part(s, b[0], [&](Sculpt& l) {
        l.ball(g.cx + g.hw * 0.1f, g.fy - g.hh * 0.95f, g.hw * 0.62f, g.hh * 0.55f, b);
        l.ball(g.cx + g.hw * 0.45f, g.fy - g.hh * 1.2f, g.hw * 0.4f, g.hh * 0.38f, b);
    });
    part(s, b[0], [&](Sculpt& l) {
        // The forearm's centre drops from 0.55 hh to 0.45 hh on frame 2, while the fist below has
        // a radius equal to its height above the ground and so stays planted.
        l.ball(g.cx - g.hw * 0.62f, g.fy - g.hh * (0.55f - 0.1f * (frame - 1)), g.hw * 0.3f, g.hh * 0.5f, b);
        l.ball(g.cx - g.hw * 0.7f, g.fy - g.hh * 0.15f, g.hw * 0.25f, g.hh * 0.15f, b);
    });
    part(s, b[0],
         [&](Sculpt& l) { l.ball(g.cx - g.hw * 0.25f, g.fy - g.hh * 1.3f, g.hw * 0.3f, g.hh * 0.25f, b); });
    // Lava in the cracks and a wisp of smoke off the back.
    s.stroke(g.cx - g.hw * 0.1f, g.fy - g.hh * 1.3f, g.cx + g.hw * 0.2f, g.fy - g.hh * 0.8f, 1, crack);
    // Starts where the crack above ends, so the two strokes read as one bent crack. The lava dot
    // below marks that bend, and the three must move together.
    s.stroke(g.cx + g.hw * 0.2f, g.fy - g.hh * 0.8f, g.cx + g.hw * 0.05f, g.fy - g.hh * 0.5f, 1, crack);
    s.stroke(g.cx + g.hw * 0.45f, g.fy - g.hh * 1.35f, g.cx + g.hw * 0.6f, g.fy - g.hh * 1.0f, 1, crack);
    s.dot(g.cx + g.hw * 0.2f, g.fy - g.hh * 0.8f, lava);
    // The smoke is 1.85 hh up on frame 1 and 1.95 hh on frame 2. It uses frame directly, unlike
    // the parts that test for frame 2.
    s.ball(g.cx + g.hw * 0.55f, g.fy - g.hh * (1.75f + 0.1f * frame), g.hw * 0.16f, g.hh * 0.12f,
           ctx.ramp("grey"));
    const float ey = g.fy - g.hh * 1.32f;
    for (float ex : {g.cx - g.hw * 0.4f, g.cx - g.hw * 0.15f}) {
        // The dark socket goes first and the lava dot on top of it. The socket keeps a radius of
        // at least 1 so that the dot has a dark surround on small figures.
        s.oval(ex, ey, std::max(1.0f, g.hw * 0.08f), std::max(1.0f, g.hh * 0.07f), ctx.color("ink"));
        s.dot(ex, ey, lava);
    }
}

// Head, shoulders and arms are measured down from g.top(), legs up from g.fy. The chest has
// corners tied to both, so it stretches to bridge whatever height lies between them.
void ice(const Golem& G) {
    auto& [s, g, L, frame, ctx, b, a] = G;
    const float top = g.top(), arm = G.arm();
    // Thin legs, a faceted chest, crystals rising from the shoulders, a gem of a head.
    part(s, b[0], [&](Sculpt& l) {
        // The legs begin 0.6 hh above the ground, higher than the chest's lower edge, and the
        // chest is drawn later, so it covers where they join.
        for (float x : {g.cx - g.hw * 0.25f, g.cx + g.hw * 0.2f})
            l.shaded({{x - g.hw * 0.12f, g.fy - g.hh * 0.6f},
                      {x + g.hw * 0.12f, g.fy - g.hh * 0.6f},
                      {x + g.hw * 0.16f, g.fy},
                      {x - g.hw * 0.16f, g.fy}},
                     b);
    });
    for (int side = -1; side <= 1; side += 2)
        part(s, a[0], [&](Sculpt& l) {
            const float x = g.cx + side * g.hw * 0.45f;
            // Each shoulder carries two crystals, a tall one that reaches g.top() and leans
            // slightly outwards, then a smaller one that leans further. They are drawn before the
            // chest so that it overlaps their roots.
            l.shaded({{x - g.hw * 0.15f, top + g.hh * 0.75f},
                      {x + side * g.hw * 0.1f, top},
                      {x + g.hw * 0.15f, top + g.hh * 0.75f}},
                     a);
            l.shaded({{x + side * g.hw * 0.1f, top + g.hh * 0.8f},
                      {x + side * g.hw * 0.45f, top + g.hh * 0.35f},
                      {x + side * g.hw * 0.3f, top + g.hh * 0.9f}},
                     a);
        });
    part(s, b[0], [&](Sculpt& l) {
        l.shaded({{g.cx - g.hw * 0.55f, top + g.hh * 0.7f},
                  {g.cx + g.hw * 0.55f, top + g.hh * 0.7f},
                  {g.cx + g.hw * 0.35f, g.fy - g.hh * 0.5f},
                  {g.cx, g.fy - g.hh * 0.35f},
                  {g.cx - g.hw * 0.35f, g.fy - g.hh * 0.5f}},
                 b);
    });
    for (int side = -1; side <= 1; side += 2)
        part(s, b[0], [&](Sculpt& l) {
            // On frame 2 the left arm rises by 0.12 hh and the right one sinks by as much. The
            // whole arm shifts, since its other corners are measured from y.
            const float x = g.cx + side * g.hw * 0.72f, y = top + g.hh * 0.85f + arm * (side < 0 ? 1 : -1);
            l.shaded({{x - g.hw * 0.12f, y},
                      {x + g.hw * 0.12f, y},
                      {x + g.hw * 0.08f, y + g.hh * 0.7f},
                      {x, y + g.hh * 0.85f},
                      {x - g.hw * 0.08f, y + g.hh * 0.7f}},
                     b);
        });
    part(s, a[0], [&](Sculpt& l) {
        l.shaded({{g.cx - g.hw * 0.05f, top + g.hh * 0.05f},
                  {g.cx + g.hw * 0.22f, top + g.hh * 0.35f},
                  {g.cx + g.hw * 0.1f, top + g.hh * 0.75f},
                  {g.cx - g.hw * 0.3f, top + g.hh * 0.75f},
                  {g.cx - g.hw * 0.38f, top + g.hh * 0.35f}},
                 ctx.ramp("ice"));
    });
    s.stroke(g.cx - g.hw * 0.2f, top + g.hh * 1.0f, g.cx + g.hw * 0.1f, g.fy - g.hh * 0.6f, 1,
             ctx.color("white"));
    // Drawn after the head, which would otherwise cover the eyes. The slits reach from -0.28 hw to
    // about +0.04 hw, within the head's outline at that height.
    G.slits(g.cx - g.hw * 0.1f, top + g.hh * 0.45f, g.hw * 0.18f);
}

// The trunk is brown whatever the look, while the body ramp colours the leaves and the accent the
// fruit. The face is drawn last, over trunk and crown.
void tree(const Golem& G) {
    auto& [s, g, L, frame, ctx, b, a] = G;
    const Ramp& bark = ctx.ramp("brown");
    const Ramp& leaf = *L.body;
    const float sway = frame == 2 ? g.hw * 0.05f : 0.0f;
    // Roots spread on the ground, a trunk with a face, branch arms, a crown of leaves.
    part(s, bark[0], [&](Sculpt& l) {
        // The sides are nearly straight down to 0.2 hh above the ground, then spread from 0.35 hw
        // to 0.7 hw, which makes the roots.
        l.shaded({{g.cx - g.hw * 0.3f, g.fy - g.hh * 1.2f},
                  {g.cx + g.hw * 0.3f, g.fy - g.hh * 1.2f},
                  {g.cx + g.hw * 0.35f, g.fy - g.hh * 0.2f},
                  {g.cx + g.hw * 0.7f, g.fy},
                  {g.cx - g.hw * 0.7f, g.fy},
                  {g.cx - g.hw * 0.35f, g.fy - g.hh * 0.2f}},
                 bark);
        // On frame 2 the end of the left branch rises by 0.15 hh. The tuft of leaves at its end
        // repeats the same term further down, so change both or the leaves come off the branch.
        l.stroke(g.cx - g.hw * 0.28f, g.fy - g.hh * 0.85f, g.cx - g.hw * 0.85f,
                 g.fy - g.hh * (1.15f + (frame == 2 ? 0.15f : 0.0f)), std::max(1.5f, g.hw * 0.1f), bark[2]);
        l.stroke(g.cx + g.hw * 0.28f, g.fy - g.hh * 0.9f, g.cx + g.hw * 0.8f, g.fy - g.hh * 1.25f,
                 std::max(1.5f, g.hw * 0.1f), bark[2]);
    });
    for (int i = 0; i < 3; ++i)
        s.stroke(g.cx - g.hw * (0.15f - 0.15f * i), g.fy - g.hh * 0.9f, g.cx - g.hw * (0.12f - 0.15f * i),
                 g.fy - g.hh * 0.3f, 1, bark[1]);
    part(s, leaf[0], [&](Sculpt& l) {
        // The three crown balls share sway and move as one. The two tufts on the branches leave it
        // out, because the branches themselves do not sway.
        l.ball(g.cx + sway, g.top() + g.hh * 0.5f, g.hw * 0.75f, g.hh * 0.45f, leaf);
        l.ball(g.cx - g.hw * 0.45f + sway, g.top() + g.hh * 0.7f, g.hw * 0.38f, g.hh * 0.3f, leaf);
        l.ball(g.cx + g.hw * 0.5f + sway, g.top() + g.hh * 0.75f, g.hw * 0.36f, g.hh * 0.28f, leaf);
        l.ball(g.cx - g.hw * 0.85f, g.fy - g.hh * (1.2f + (frame == 2 ? 0.15f : 0.0f)), g.hw * 0.16f,
               g.hh * 0.13f, leaf);
        l.ball(g.cx + g.hw * 0.82f, g.fy - g.hh * 1.28f, g.hw * 0.15f, g.hh * 0.12f, leaf);
    });
    // Three fruits at -0.4, 0 and 0.4 hw, the middle one 0.15 hh lower. They include sway so that
    // they stay on the crown.
    for (int i = 0; i < 3; ++i)
        s.dot(g.cx - g.hw * 0.4f + i * g.hw * 0.4f + sway, g.top() + g.hh * (0.35f + 0.15f * (i % 2)),
              (*L.accent)[4]);
    // This fy is the height of the face, not the ground line g.fy.
    const float fy = g.fy - g.hh * 0.75f;
    s.oval(g.cx - g.hw * 0.12f, fy, g.hw * 0.08f, g.hh * 0.07f, ctx.color("ink"));
    s.oval(g.cx + g.hw * 0.12f, fy, g.hw * 0.08f, g.hh * 0.07f, ctx.color("ink"));
    s.oval(g.cx, fy + g.hh * 0.22f, g.hw * 0.1f, g.hh * 0.06f, ctx.color("ink"));
}

void star(const Golem& G) {
    auto& [s, g, L, frame, ctx, b, a] = G;
    const float bob = frame == 2 ? -g.hh * 0.05f : 0.0f;
    // Loose parts held together by light: chest, head and hands float apart, a star at the heart.
    s.oy = bob - g.hh * 0.12f;
    // The frame number is added to the angle in radians, so each speck changes its x between
    // frames. Its height depends on i alone: 0.2, 0.5, 0.8, 0.2 and 0.5 hh above the ground. The
    // specks come first and lie behind the body.
    for (int i = 0; i < 5; ++i)
        s.dot(g.cx + std::cos(i * 1.3f + frame) * g.hw * 0.8f, g.fy - g.hh * (0.2f + 0.3f * (i % 3)),
              ctx.color("yellow4"));
    part(s, b[0], [&](Sculpt& l) {
        // The lower body is a wedge whose point stops 0.15 hh above the ground, so even without
        // the offset it does not touch down.
        l.shaded({{g.cx - g.hw * 0.2f, g.fy - g.hh * 0.5f},
                  {g.cx + g.hw * 0.2f, g.fy - g.hh * 0.5f},
                  {g.cx, g.fy - g.hh * 0.15f}},
                 b);
    });
    part(s, b[0], [&](Sculpt& l) { l.ball(g.cx, g.fy - g.hh * 0.95f, g.hw * 0.48f, g.hh * 0.4f, b); });
    const float cx = g.cx, cy = g.fy - g.hh * 0.95f, r = g.hh * 0.25f;
    part(s, ctx.ramp("gold")[0], [&](Sculpt& l) {
        // Eight corners alternate between the full radius and 0.3 r on both axes. With r = 10 the
        // first three are (0, -10), (3, -3) and (10, 0) from the centre, which gives four sharp
        // points. The centre is that of the chest ball.
        l.shaded({{cx, cy - r},
                  {cx + r * 0.3f, cy - r * 0.3f},
                  {cx + r, cy},
                  {cx + r * 0.3f, cy + r * 0.3f},
                  {cx, cy + r},
                  {cx - r * 0.3f, cy + r * 0.3f},
                  {cx - r, cy},
                  {cx - r * 0.3f, cy - r * 0.3f}},
                 ctx.ramp("gold"));
    });
    const float lift = frame == 2 ? g.hh * 0.1f : 0.0f;
    part(s, b[0], [&](Sculpt& l) {
        // The hands take lift with opposite signs, so on frame 2 the left is 0.1 hh higher and the
        // right 0.1 hh lower.
        l.ball(g.cx - g.hw * 0.78f, g.fy - g.hh * 0.9f - lift, g.hw * 0.18f, g.hh * 0.18f, b);
        l.ball(g.cx + g.hw * 0.78f, g.fy - g.hh * 0.9f + lift, g.hw * 0.18f, g.hh * 0.18f, b);
    });
    part(s, b[0], [&](Sculpt& l) {
        l.ball(g.cx - g.hw * 0.05f, g.top() + g.hh * 0.35f, g.hw * 0.3f, g.hh * 0.25f, b);
    });
    G.slits(g.cx - g.hw * 0.08f, g.top() + g.hh * 0.35f, g.hw * 0.16f);
    // Cleared here because golem() still draws the regalia after this builder returns, and the
    // offset must not carry over to that or to later drawing.
    s.oy = 0;
}

// The body stands on the treads at 0.35 hh and the head stretches from g.top() down to the body's
// upper edge, so the three stay joined at any height. Arms go on after the body, and the coils
// after the head.
void machine(const Golem& G) {
    auto& [s, g, L, frame, ctx, b, a] = G;
    const Ramp& steel = ctx.ramp("grey");
    // Treads on the ground, a boxy body, piston arms with pincers, coils with sparks on the head.
    part(s, steel[0], [&](Sculpt& l) {
        l.shaded({{g.cx - g.hw * 0.8f, g.fy - g.hh * 0.35f},
                  {g.cx + g.hw * 0.8f, g.fy - g.hh * 0.35f},
                  {g.cx + g.hw * 0.9f, g.fy - g.hh * 0.15f},
                  {g.cx + g.hw * 0.75f, g.fy},
                  {g.cx - g.hw * 0.75f, g.fy},
                  {g.cx - g.hw * 0.9f, g.fy - g.hh * 0.15f}},
                 steel);
    });
    for (int i = 0; i < 4; ++i)
        s.oval(g.cx - g.hw * 0.55f + i * g.hw * 0.37f, g.fy - g.hh * 0.17f, g.hw * 0.09f, g.hh * 0.09f,
               steel[1]);
    part(s, b[0], [&](Sculpt& l) {
        l.shaded({{g.cx - g.hw * 0.5f, g.fy - g.hh * 1.15f},
                  {g.cx + g.hw * 0.5f, g.fy - g.hh * 1.15f},
                  {g.cx + g.hw * 0.5f, g.fy - g.hh * 0.35f},
                  {g.cx - g.hw * 0.5f, g.fy - g.hh * 0.35f}},
                 b);
    });
    s.oval(g.cx, g.fy - g.hh * 0.75f, g.hw * 0.16f, g.hh * 0.16f, (*L.accent)[3]);
    const float arm = G.arm();
    for (int side = -1; side <= 1; side += 2) {
        // Here the arm offset is multiplied by side, so on frame 2 the left pincer sinks and the
        // right one rises, the reverse of the ice giant. Arm and pincer both use (ex, ey), which
        // keeps them attached.
        const float x = g.cx + side * g.hw * 0.5f, y = g.fy - g.hh * 0.95f, ex = x + side * g.hw * 0.3f,
                    ey = g.fy - g.hh * 0.6f + arm * side;
        s.stroke(x, y, ex, ey, std::max(1.2f, g.hw * 0.09f), steel[2]);
        part(s, steel[0], [&](Sculpt& l) {
            // The middle corner of the lower edge is only 0.1 hh down while the outer ones are
            // 0.25 hh down, and that notch forms the two jaws.
            l.shaded({{ex - g.hw * 0.12f, ey},
                      {ex + g.hw * 0.12f, ey},
                      {ex + g.hw * 0.16f, ey + g.hh * 0.25f},
                      {ex, ey + g.hh * 0.1f},
                      {ex - g.hw * 0.16f, ey + g.hh * 0.25f}},
                     steel);
        });
    }
    part(s, b[0], [&](Sculpt& l) {
        l.shaded({{g.cx - g.hw * 0.35f, g.top() + g.hh * 0.5f},
                  {g.cx + g.hw * 0.3f, g.top() + g.hh * 0.5f},
                  {g.cx + g.hw * 0.3f, g.fy - g.hh * 1.15f},
                  {g.cx - g.hw * 0.35f, g.fy - g.hh * 1.15f}},
                 b);
    });
    s.stroke(g.cx - g.hw * 0.3f, g.top() + g.hh * 0.7f, g.cx + g.hw * 0.1f, g.top() + g.hh * 0.7f,
             std::max(1.0f, g.hh * 0.12f), ctx.color("ink"));
    s.dot(g.cx - g.hw * 0.22f, g.top() + g.hh * 0.66f, G.glow());
    for (int side = -1; side <= 1; side += 2) {
        // The coils are centred on -0.03 hw because the head itself is off centre, from -0.35 to
        // +0.3 hw.
        const float x = g.cx - g.hw * 0.03f + side * g.hw * 0.22f;
        s.stroke(x, g.top() + g.hh * 0.5f, x, g.top() + g.hh * 0.15f, 1, steel[3]);
        s.ball(x, g.top() + g.hh * 0.12f, g.hw * 0.1f, g.hw * 0.1f, *L.accent);
    }
    // The spark appears on frame 2 alone and spans from one coil's ball to the other's, so it has
    // to follow if the coils are moved.
    if (frame == 2)
        s.stroke(g.cx - g.hw * 0.25f, g.top() + g.hh * 0.05f, g.cx + g.hw * 0.2f, g.top() + g.hh * 0.1f, 1,
                 ctx.color("yellow4"));
}

// The rock is brown whatever the look. The body ramp shows only in the veins and the accent only
// in the eye slits, so those lines alone carry the golem's own colours.
void boulder(const Golem& G) {
    auto& [s, g, L, frame, ctx, b, a] = G;
    const Ramp& stone = ctx.ramp("brown");
    const float arm = G.arm();
    // A mountain that wakes: a wide peak of a body, fists like boulders on the ground, crags for a
    // crown, veins of the attribute's light running down the rock.
    part(s, stone[0], [&](Sculpt& l) {
        // Each fist's radius equals its height above the ground, so it rests on it. Only the left
        // one has the arm offset and lifts on frame 2. Both come before the mountain, which
        // overlaps their inner sides.
        l.ball(g.cx - g.hw * 0.78f, g.fy - g.hh * 0.22f + arm, g.hw * 0.24f, g.hh * 0.22f, stone);
        l.ball(g.cx + g.hw * 0.78f, g.fy - g.hh * 0.22f, g.hw * 0.24f, g.hh * 0.22f, stone);
    });
    part(s, stone[0], [&](Sculpt& l) {
        l.shaded({{g.cx - g.hw * 0.95f, g.fy - g.hh * 0.05f},
                  {g.cx - g.hw * 0.55f, g.fy - g.hh * 1.1f},
                  {g.cx - g.hw * 0.2f, g.fy - g.hh * 1.45f},
                  {g.cx + g.hw * 0.25f, g.fy - g.hh * 1.4f},
                  {g.cx + g.hw * 0.6f, g.fy - g.hh * 1.0f},
                  {g.cx + g.hw * 0.95f, g.fy - g.hh * 0.05f}},
                 stone);
    });
    part(s, stone[0], [&](Sculpt& l) {
        for (int i = 0; i < 4; ++i) {
            // The four crags stand 0.22 hw apart but are 0.25 hw wide, so neighbours overlap
            // without a gap. Heights alternate between 0.45 and 0.6 hh, and the bases at 1.35 hh
            // lie below the two peak corners.
            const float x = g.cx - g.hw * 0.35f + i * g.hw * 0.22f, h = g.hh * (0.45f + 0.15f * (i % 2));
            l.shaded({{x - g.hw * 0.12f, g.fy - g.hh * 1.35f},
                      {x + g.hw * 0.02f, g.fy - g.hh * 1.35f - h},
                      {x + g.hw * 0.13f, g.fy - g.hh * 1.35f}},
                     stone);
        }
    });
    const Rgba vein = (*L.body)[3];
    s.stroke(g.cx - g.hw * 0.4f, g.fy - g.hh * 0.9f, g.cx - g.hw * 0.2f, g.fy - g.hh * 0.4f, 1, vein);
    s.stroke(g.cx + g.hw * 0.4f, g.fy - g.hh * 0.8f, g.cx + g.hw * 0.2f, g.fy - g.hh * 0.3f, 1, vein);
    // Continues the left vein from its lower end, so both strokes must share that point.
    s.stroke(g.cx - g.hw * 0.2f, g.fy - g.hh * 0.4f, g.cx - g.hw * 0.3f, g.fy - g.hh * 0.1f, 1, vein);
    G.slits(g.cx - g.hw * 0.05f, g.fy - g.hh * 1.05f, g.hw * 0.3f);
    s.stroke(g.cx - g.hw * 0.3f, g.fy - g.hh * 0.7f, g.cx + g.hw * 0.2f, g.fy - g.hh * 0.72f,
             std::max(1.0f, g.hh * 0.06f), ctx.color("ink"));
}

void sentinel(const Golem& G) {
    auto& [s, g, L, frame, ctx, b, a] = G;
    const Ramp& stone = ctx.ramp("sand");
    // A tall pillar of a guardian: slabs for shoulders, one great eye, runes down its front, a ring
    // of stones circling it.
    const float arm = G.arm();
    part(s, stone[0], [&](Sculpt& l) {
        // The pillar starts 0.15 hh below the top and the cap slab that follows ends at 0.2 hh, so
        // the two overlap and no seam opens between them.
        l.shaded({{g.cx - g.hw * 0.3f, g.top() + g.hh * 0.15f},
                  {g.cx + g.hw * 0.3f, g.top() + g.hh * 0.15f},
                  {g.cx + g.hw * 0.38f, g.fy},
                  {g.cx - g.hw * 0.38f, g.fy}},
                 stone);
        l.shaded({{g.cx - g.hw * 0.2f, g.top()},
                  {g.cx + g.hw * 0.2f, g.top()},
                  {g.cx + g.hw * 0.32f, g.top() + g.hh * 0.2f},
                  {g.cx - g.hw * 0.32f, g.top() + g.hh * 0.2f}},
                 stone);
    });
    for (int side = -1; side <= 1; side += 2)
        part(s, stone[0], [&](Sculpt& l) {
            // The shoulder slabs float free of the pillar. On frame 2 the left one is 0.12 hh
            // lower and the right one as much higher.
            const float x = g.cx + side * g.hw * 0.6f, y = g.top() + g.hh * 0.55f + arm * side;
            l.shaded({{x - g.hw * 0.22f, y},
                      {x + g.hw * 0.22f, y},
                      {x + g.hw * 0.16f, y + g.hh * 0.9f},
                      {x - g.hw * 0.16f, y + g.hh * 0.9f}},
                     stone);
        });
    const float ey = g.top() + g.hh * 0.5f;
    s.oval(g.cx, ey, g.hw * 0.2f, g.hh * 0.14f, ctx.color("ink"));
    // The eye is built in layers, dark socket, iris, white glint, and each is set further left
    // than the one before, so it looks the way the other figures face.
    s.ball(g.cx - g.hw * 0.03f, ey, g.hw * 0.13f, g.hh * 0.1f, *L.body);
    s.dot(g.cx - g.hw * 0.06f, ey - g.hh * 0.02f, ctx.color("white"));
    const Rgba rune = (*L.accent)[3];
    for (int i = 0; i < 3; ++i) {
        // The runes are crosses 0.9, 1.2 and 1.5 hh below the top. They are measured from the top
        // and not from the ground, so they keep their distance to the eye.
        const float y = g.top() + g.hh * (0.9f + 0.3f * i);
        s.stroke(g.cx - g.hw * 0.12f, y, g.cx + g.hw * 0.12f, y, 1, rune);
        s.stroke(g.cx, y - g.hh * 0.08f, g.cx, y + g.hh * 0.08f, 1, rune);
    }
    for (int i = 0; i < 3; ++i) {
        // A step of 2.1 radians is about a third of a turn, so the three stones are evenly spaced,
        // and each frame moves them on by half a radian. They follow a flat ellipse, 0.9 hw wide
        // and 0.25 hh high on each side of its centre, and are drawn last, in front of the pillar.
        const float t = i * 2.1f + frame * 0.5f;
        part(s, stone[0], [&](Sculpt& l) {
            l.ball(g.cx + std::cos(t) * g.hw * 0.9f, g.fy - g.hh * (1.0f + 0.25f * std::sin(t)), g.hw * 0.09f,
                   g.hh * 0.08f, *L.body);
        });
    }
}

void raijin(const Golem& G) {
    auto& [s, g, L, frame, ctx, b, a] = G;
    const Ramp& bronze = ctx.ramp("gold");
    // A statue on its plinth: a ring of drums behind, horns, a wide grin, a drumstick raised.
    part(s, bronze[0], [&](Sculpt& l) {
        const float rx = g.hw * 0.85f, ry = g.hh * 0.55f, cy = g.top() + g.hh * 0.75f;
        for (int i = 0; i < 8; ++i) {
            // Eight drums, an eighth of a turn apart, beginning at the right. The ring's centre
            // has the same height as the head's further down, so the ring frames the head. Change
            // both together.
            const float t = i * 3.14159f / 4;
            l.ball(g.cx + std::cos(t) * rx, cy + std::sin(t) * ry, g.hw * 0.14f, g.hh * 0.12f, bronze);
        }
    });
    part(s, ctx.ramp("grey")[0], [&](Sculpt& l) {
        l.shaded({{g.cx - g.hw * 0.7f, g.fy - g.hh * 0.25f},
                  {g.cx + g.hw * 0.7f, g.fy - g.hh * 0.25f},
                  {g.cx + g.hw * 0.8f, g.fy},
                  {g.cx - g.hw * 0.8f, g.fy}},
                 ctx.ramp("grey"));
    });
    part(s, b[0], [&](Sculpt& l) {
        // The statue's lower edge is at 0.25 hh, exactly the top of the plinth drawn before it.
        l.shaded({{g.cx - g.hw * 0.35f, g.fy - g.hh * 1.05f},
                  {g.cx + g.hw * 0.35f, g.fy - g.hh * 1.05f},
                  {g.cx + g.hw * 0.45f, g.fy - g.hh * 0.25f},
                  {g.cx - g.hw * 0.45f, g.fy - g.hh * 0.25f}},
                 b);
        l.ball(g.cx, g.fy - g.hh * 0.45f, g.hw * 0.42f, g.hh * 0.22f, *L.accent);
    });
    const float raise = frame == 2 ? g.hh * 0.2f : 0.0f;
    // The raised arm and the drumstick share the hand's position, and raise is applied to the hand
    // and to the stick's far end alike. The stick therefore keeps its angle and stays in the hand
    // when frame 2 lifts both by 0.2 hh.
    s.stroke(g.cx - g.hw * 0.35f, g.fy - g.hh * 0.95f, g.cx - g.hw * 0.7f, g.fy - g.hh * 1.35f - raise,
             std::max(1.2f, g.hw * 0.1f), b[2]);
    s.stroke(g.cx - g.hw * 0.7f, g.fy - g.hh * 1.35f - raise, g.cx - g.hw * 0.6f, g.fy - g.hh * 1.7f - raise,
             1.2f, ctx.ramp("brown")[2]);
    s.stroke(g.cx + g.hw * 0.35f, g.fy - g.hh * 0.95f, g.cx + g.hw * 0.65f, g.fy - g.hh * 0.7f,
             std::max(1.2f, g.hw * 0.1f), b[2]);
    const float hy = g.top() + g.hh * 0.75f, hr = g.hh * 0.28f;
    // Horns go on before the head so that the head covers their roots.
    horns(s, g.cx, hy - hr * 0.8f, hr * 0.55f, 2, bronze);
    part(s, b[0], [&](Sculpt& l) { l.ball(g.cx, hy, hr * 1.1f, hr, b); });
    eye(s, g.cx - hr * 0.45f, hy - hr * 0.1f, std::max(1.0f, hr * 0.28f), 1, ctx);
    eye(s, g.cx + hr * 0.35f, hy - hr * 0.1f, std::max(1.0f, hr * 0.28f), 1, ctx);
    s.stroke(g.cx - hr * 0.5f, hy + hr * 0.5f, g.cx + hr * 0.5f, hy + hr * 0.5f, 1, ctx.color("white"));
    if (frame == 2)
        s.stroke(g.cx + g.hw * 0.6f, g.top() + g.hh * 0.1f, g.cx + g.hw * 0.45f, g.top() + g.hh * 0.4f, 1,
                 ctx.color("yellow4"));
}

}  // namespace

void golem(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Golem G{s, g, L, frame, ctx};
    const std::string kind = o.get("kind", "magma");
    if (kind == "ice")
        ice(G);
    else if (kind == "tree")
        tree(G);
    else if (kind == "star")
        star(G);
    else if (kind == "machine")
        machine(G);
    else if (kind == "boulder")
        boulder(G);
    else if (kind == "sentinel")
        sentinel(G);
    else if (kind == "raijin")
        raijin(G);
    else
        magma(G);
    // Drawn last for every kind, at the middle of the figure's top and not at the head, since the
    // builders put their heads in different places.
    regalia(s, g, g.cx, g.top(), L, ctx);
}

}  // namespace artgen::monster
