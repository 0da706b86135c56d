// Small crawling and swimming kinds: beetles, bees, mantises, fireflies, spiders, centipedes;
// fish and puffers.
#include <algorithm>
#include <cmath>

#include "MonsterKit.h"

namespace artgen::monster {

// Each named kind draws itself completely and returns; any name not recognised ends in the beetle
// at the bottom. Heads are on the left. Limbs are generally drawn first so that the body covers
// where they join.
void bug(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const Ramp& a = *L.accent;
    const Rgba ink = ctx.color("ink");
    const std::string kind = o.get("kind", "beetle");
    const float step = frame == 2 ? 1.0f : 0.0f;
    // Spaces the legs evenly from x0 to x1: three legs stand at the start, the middle and the end.
    // In frame 2 odd and even legs shift by 1 in opposite directions, which gives the walk. The
    // max keeps a single leg from dividing by zero.
    auto legsUnder = [&](int count, float x0, float x1, float from) {
        for (int i = 0; i < count; ++i) {
            const float lx = x0 + (x1 - x0) * i / std::max(1, count - 1) + (i % 2 ? step : -step);
            s.stroke(lx, from, lx - 1.5f, g.fy - 0.5f, 1, ink);
        }
    };
    if (kind == "bee" || kind == "firefly") {
        // The bee hangs 0.35 g.hh above the ground, the firefly stays down on its legs, and both
        // dip by half a unit in frame 2. The shift must be set back to 0 before returning, since
        // the Sculpt is the caller's.
        s.oy = (kind == "bee" ? -g.hh * 0.35f : 0.0f) + step * 0.5f;
        const float cy = g.fy - g.hh * 0.75f;
        // The wing comes before the body, which therefore covers its root.
        wing(s, g.cx - g.hw * 0.1f, cy - g.hh * 0.3f, g.hh * 0.7f, frame == 2 ? g.hh * 0.3f : 0.0f,
             ctx.ramp("ice"), false);
        part(s, b[0], [&](Sculpt& l) { l.ball(g.cx + g.hw * 0.25f, cy, g.hw * 0.55f, g.hh * 0.45f, b); });
        if (kind == "bee") {
            for (int i = 0; i < 2; ++i)
                s.stroke(g.cx + g.hw * (0.1f + i * 0.3f), cy - g.hh * 0.4f, g.cx + g.hw * (0.15f + i * 0.3f),
                         cy + g.hh * 0.4f, std::max(1.0f, g.hw * 0.1f), ink);
            s.poly({{g.cx + g.hw * 0.75f, cy - 1},
                    {g.cx + g.hw * 1.0f, cy + 0.5f},
                    {g.cx + g.hw * 0.75f, cy + 2}},
                   ink);
        } else {
            s.ball(g.cx + g.hw * 0.55f, cy + g.hh * 0.1f, g.hw * 0.3f, g.hh * 0.3f, ctx.ramp("yellow"));
        }
        part(s, b[0], [&](Sculpt& l) {
            // Both radii are taken from the width, so the head stays round however tall the sprite
            // is.
            l.ball(g.cx - g.hw * 0.4f, cy - g.hh * 0.05f, g.hw * 0.35f, g.hw * 0.35f, a);
        });
        s.stroke(g.cx - g.hw * 0.45f, cy - g.hh * 0.3f, g.cx - g.hw * 0.75f, cy - g.hh * 0.8f, 1, ink);
        eye(s, g.cx - g.hw * 0.5f, cy - g.hh * 0.05f, std::max(1.0f, g.hw * 0.14f), L.eyes, ctx);
        if (kind == "firefly") legsUnder(3, g.cx - g.hw * 0.3f, g.cx + g.hw * 0.4f, cy + g.hh * 0.3f);
        regalia(s, g, g.cx - g.hw * 0.4f, cy - g.hh * 0.4f, L, ctx);
        s.oy = 0;
        return;
    }
    if (kind == "spider") {
        const float cy = g.fy - g.hh * 0.6f;
        for (int i = 0; i < 4; ++i) {
            // The knees stand at -0.6, -0.2, 0.2 and 0.6 of g.hw before the step is applied. Each
            // leg starts at 0.3 of that distance from the axis, rises to the knee and ends a
            // quarter farther out on the ground, so the outer legs spread the most.
            const float lx = g.cx - g.hw * 0.6f + i * g.hw * 0.4f + (i % 2 ? step : -step);
            s.stroke(g.cx + (lx - g.cx) * 0.3f, cy, lx, cy - g.hh * 0.35f, 1.2f, ink);
            s.stroke(lx, cy - g.hh * 0.35f, lx + (lx - g.cx) * 0.25f, g.fy - 0.5f, 1.2f, ink);
        }
        part(s, b[0], [&](Sculpt& l) {
            l.ball(g.cx + g.hw * 0.25f, cy - g.hh * 0.1f, g.hw * 0.55f, g.hh * 0.48f, b);
        });
        patternOn(s, g.cx + g.hw * 0.3f, cy - g.hh * 0.1f, g.hw * 0.4f, g.hh * 0.4f, plainWith(L, 1));
        part(s, b[0], [&](Sculpt& l) {
            l.ball(g.cx - g.hw * 0.35f, cy + g.hh * 0.05f, g.hw * 0.3f, g.hh * 0.28f, b);
        });
        // Three dots take the place of normal eyes, so L.eyes has no effect on a spider. The
        // middle one sits lower than its neighbours.
        for (int i = 0; i < 3; ++i)
            s.dot(g.cx - g.hw * (0.55f - i * 0.15f), cy - g.hh * (0.05f - (i % 2) * 0.1f), a[4]);
        regalia(s, g, g.cx + g.hw * 0.25f, cy - g.hh * 0.55f, L, ctx);
        return;
    }
    if (kind == "mantis") {
        const float cy = g.fy - g.hh * 0.9f;
        // The two legs step against each other: in frame 2 one foot goes right and the other left,
        // while their upper ends stay where the body hides them.
        s.stroke(g.cx + g.hw * 0.1f, g.fy - g.hh * 0.5f, g.cx - g.hw * 0.1f + step, g.fy - 0.5f, 1, b[1]);
        s.stroke(g.cx + g.hw * 0.35f, g.fy - g.hh * 0.5f, g.cx + g.hw * 0.55f - step, g.fy - 0.5f, 1, b[1]);
        part(s, b[0], [&](Sculpt& l) {
            l.ball(g.cx + g.hw * 0.45f, g.fy - g.hh * 0.55f, g.hw * 0.45f, g.hh * 0.22f, b);
            l.ball(g.cx + g.hw * 0.05f, cy + g.hh * 0.15f, g.hw * 0.2f, g.hh * 0.4f, b);
        });
        part(s, a[0], [&](Sculpt& l) {
            // The lift is applied to the two outer points only, so the arm swings up from a fixed
            // shoulder instead of moving as a whole.
            const float lift = frame == 2 ? g.hh * 0.25f : 0.0f;
            l.shaded({{g.cx - g.hw * 0.05f, cy},
                      {g.cx - g.hw * 0.7f, cy - g.hh * 0.3f - lift},
                      {g.cx - g.hw * 0.6f, cy + g.hh * 0.05f - lift},
                      {g.cx - g.hw * 0.1f, cy + g.hh * 0.25f}},
                     a);
        });
        part(s, b[0], [&](Sculpt& l) {
            // The point of the triangle faces down and overlaps the top of the thorax, which was
            // drawn earlier.
            l.shaded({{g.cx - g.hw * 0.3f, cy - g.hh * 0.55f},
                      {g.cx + g.hw * 0.25f, cy - g.hh * 0.55f},
                      {g.cx - g.hw * 0.05f, cy - g.hh * 0.1f}},
                     b);
        });
        eye(s, g.cx - g.hw * 0.22f, cy - g.hh * 0.45f, std::max(1.0f, g.hw * 0.1f), 1, ctx);
        regalia(s, g, g.cx, cy - g.hh * 0.55f, L, ctx);
        return;
    }
    if (kind == "centipede") {
        // Segments from the tail (right, on the ground) to the head, which rears up; a pair of legs
        // under every segment, pincers and feelers on the head.
        const int segments = 8;
        const float r = g.hh * 0.24f;
        // The rearing fades out at t = 0.45. Its square gives a smooth neck: the head is raised by
        // 0.95 g.hh, the next segments by about 0.44 and 0.13, the fourth by almost nothing, and
        // the rest lie flat. The sine adds a small ripple, and frame 2 shifts its phase.
        auto at = [&](int i) {  // i = 0 is the head
            const float t = static_cast<float>(i) / (segments - 1);
            const float x = g.cx - g.hw * 0.55f + t * g.hw * 1.35f;
            const float rear = std::max(0.0f, 0.45f - t) / 0.45f;
            return std::pair{x - rear * g.hw * 0.1f, g.fy - r - rear * rear * g.hh * 0.95f -
                                                         std::sin(i * 1.3f + step) * g.hh * 0.05f};
        };
        // Drawing from tail to head lets each segment overlap the one behind it, with the head on
        // top.
        for (int i = segments - 1; i >= 0; --i) {
            const auto [x, y] = at(i);
            // Legs of lying segments stop at the ground; those of the raised front hang free at
            // 1.6 r below their segment.
            const float legY = std::min(g.fy - 0.5f, y + r * 1.6f);
            s.stroke(x - r * 0.3f, y, x - r * 0.9f, legY, 1, ink);
            s.stroke(x + r * 0.3f, y, x + r * 0.9f, legY, 1, ink);
            // The head is 1.15 r. Behind it the segments taper from 0.97 r to 0.79 r at the tail.
            const float size = r * (i == 0 ? 1.15f : 1.0f - 0.03f * i);
            part(s, b[0], [&](Sculpt& l) { l.ball(x, y, size, size, i % 2 ? *L.accent : b); });
        }
        const auto [hx, hy] = at(0);
        part(s, ink, [&](Sculpt& l) {
            // The opening raises the tip of the upper pincer here and lowers that of the lower one
            // by the same amount, so they part evenly.
            const float open = frame == 2 ? r * 0.3f : 0.0f;
            l.shaded({{hx - r * 0.6f, hy + r * 0.3f},
                      {hx - r * 1.7f, hy + r * 0.2f - open},
                      {hx - r * 0.9f, hy + r * 0.8f}},
                     ctx.ramp("sand"));
            l.shaded({{hx - r * 0.5f, hy + r * 0.7f},
                      {hx - r * 1.5f, hy + r * 1.2f + open},
                      {hx - r * 0.6f, hy + r * 1.2f}},
                     ctx.ramp("sand"));
        });
        eye(s, hx - r * 0.3f, hy - r * 0.2f, std::max(1.0f, r * 0.35f), 1, ctx);
        s.stroke(hx - r * 0.2f, hy - r * 0.9f, hx - r * 1.0f, hy - r * 2.4f, 1, ink);
        s.stroke(hx + r * 0.2f, hy - r * 0.9f, hx + r * 0.6f, hy - r * 2.4f, 1, ink);
        regalia(s, g, hx, hy - r, L, ctx);
        return;
    }
    const float bodyY = g.fy - g.hh * 0.58f, rx = g.hw * 0.72f, ry = g.hh * 0.5f;
    legsUnder(3, g.cx - rx * 0.5f, g.cx + rx * 0.6f, bodyY + ry * 0.4f);
    // The head is centred near the shell's left edge and drawn before it, so the shell covers its
    // right part and the head seems to stick out from beneath.
    const float headX = g.cx - rx * 0.95f, headY = bodyY + ry * 0.1f, hr = ry * 0.5f;
    // In frame 2 this feeler grows from 2.3 to 2.6 hr while the other shrinks from 2.4 to 2.1, so
    // they seem to wave in turn.
    s.stroke(headX, headY - hr * 0.5f, headX - hr * 1.2f, headY - hr * (2.3f + step * 0.3f), 1, ink);
    s.stroke(headX + hr * 0.2f, headY - hr * 0.6f, headX + hr * 0.2f, headY - hr * (2.4f - step * 0.3f), 1,
             ink);
    part(s, b[0], [&](Sculpt& l) { l.ball(headX, headY, hr, hr, *L.belly); });
    part(s, b[0], [&](Sculpt& l) { l.ball(g.cx + rx * 0.1f, bodyY, rx, ry, b); });
    // The seam between the wing cases goes on after the shell, and the pattern after the seam, so
    // marks lie over it.
    s.stroke(g.cx - rx * 0.35f, bodyY - ry * 0.95f, g.cx + rx * 0.3f, bodyY + ry * 0.9f, 1, b[0]);
    patternOn(s, g.cx + rx * 0.35f, bodyY, rx * 0.5f, ry * 0.6f, L);
    eye(s, headX - hr * 0.3f, headY - hr * 0.1f, std::max(1.0f, hr * 0.35f), L.eyes, ctx);
    horns(s, headX, headY - hr * 0.9f, hr * 0.6f, L.horns > 0 ? 1 : 0, *L.accent);
    regalia(s, g, g.cx, bodyY - ry, L, ctx);
}

void fish(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const Ramp& a = *L.accent;
    const std::string kind = o.get("kind", "fish");
    const float hop = frame == 2 ? -1.0f : 0.0f;
    // The fish is always raised by 0.2 g.hh and hops 1 higher in frame 2. The shift is cleared at
    // the end, so an early return added here would have to do that too.
    s.oy = hop - g.hh * 0.2f;
    const float cy = g.fy - g.hh * 0.75f;
    const bool puffer = kind == "puffer";
    const float rx = g.hw * (puffer ? 0.62f : 0.7f), ry = g.hh * (puffer ? 0.62f : 0.45f);
    // Tail fin, body, fins, face.
    part(s, a[0], [&](Sculpt& l) {
        // The frame number tilts the fin: its upper and lower tips reach 0.8 and 0.8 ry in frame
        // 0, 1.0 and 0.6 in frame 1, 1.2 and 0.4 in frame 2.
        l.shaded({{g.cx + rx * 0.8f, cy},
                  {g.cx + rx * 1.4f, cy - ry * (0.8f + 0.2f * frame)},
                  {g.cx + rx * 1.25f, cy},
                  {g.cx + rx * 1.4f, cy + ry * (0.8f - 0.2f * frame)}},
                 a);
    });
    if (!puffer)
        part(s, a[0], [&](Sculpt& l) {
            // The back fin precedes the body, which hides its lower edge. A puffer has spines
            // instead.
            l.shaded({{g.cx - rx * 0.2f, cy - ry * 0.8f},
                      {g.cx + rx * 0.4f, cy - ry * 1.5f},
                      {g.cx + rx * 0.6f, cy - ry * 0.7f}},
                     a);
        });
    part(s, b[0], [&](Sculpt& l) {
        l.ball(g.cx, cy, rx, ry, b);
        if (puffer)
            for (int i = 0; i < 10; ++i) {
                // Ten steps of 0.628 radians make one full turn. Each spine starts inside the body
                // at 0.9 of the radius and ends at 1.25, so no gap shows at its root.
                const float ang = i * 0.628f;
                l.stroke(g.cx + std::cos(ang) * rx * 0.9f, cy + std::sin(ang) * ry * 0.9f,
                         g.cx + std::cos(ang) * rx * 1.25f, cy + std::sin(ang) * ry * 1.25f, 1, b[3]);
            }
    });
    // The belly goes on first, then the pattern, then the side fin, so that marks may cross the
    // belly but never the fin.
    s.oval(g.cx - rx * 0.1f, cy + ry * 0.45f, rx * 0.6f, ry * 0.3f, (*L.belly)[4]);
    patternOn(s, g.cx + rx * 0.2f, cy, rx * 0.6f, ry * 0.7f, plainWith(L, 2));
    part(s, a[0], [&](Sculpt& l) { l.ball(g.cx + rx * 0.15f, cy + ry * 0.25f, rx * 0.28f, ry * 0.22f, a); });
    eye(s, g.cx - rx * 0.5f, cy - ry * 0.15f, std::max(1.0f, ry * 0.26f), L.eyes, ctx);
    s.stroke(g.cx - rx * 0.95f, cy + ry * 0.2f, g.cx - rx * 0.7f, cy + ry * 0.25f, 1, b[0]);
    regalia(s, g, g.cx - rx * 0.3f, cy - ry, L, ctx);
    s.oy = 0;
}

}  // namespace artgen::monster
