// Four-legged beasts (one plan with options for ears, snout, tail, legs, horns, wings, mane, wool),
// frogs and serpents.
#include <algorithm>
#include <cmath>

#include "MonsterKit.h"

namespace artgen::monster {

namespace {

// Draws the tail from its root at (x, y) to the right and upwards, y growing downwards. wag is 0
// at rest and 1 in the step frame; "puff" and "bolt" ignore it. An unknown kind matches no branch
// and adds no shape.
void tail(Sculpt& s, const std::string& kind, float x, float y, float size, float wag, const Ramp& b,
          const Ramp& a) {
    if (kind == "none") return;
    part(s, b[0], [&](Sculpt& l) {
        if (kind == "bushy") {
            l.ball(x + size * 0.5f, y - size * (0.7f + wag * 0.15f), size * 0.45f, size * 0.75f, b);
            l.ball(x + size * 0.55f, y - size * (1.2f + wag * 0.15f), size * 0.25f, size * 0.25f, a);
        } else if (kind == "thin" || kind == "long") {
            // With size 10 and no wag, "thin" bends at 8.4 right and 3 up and ends at 12 right and
            // 9 up; "long" ends at 16 right, equally high.
            const float len = kind == "long" ? 1.6f : 1.2f;
            l.stroke(x, y, x + size * len * 0.7f, y - size * (0.3f + wag * 0.3f),
                     std::max(1.0f, size * 0.22f), b[2]);
            // Starts at the very point where the first stroke ends; change both expressions
            // together or the tail breaks in two.
            l.stroke(x + size * len * 0.7f, y - size * (0.3f + wag * 0.3f), x + size * len,
                     y - size * (0.9f + wag * 0.2f), std::max(1.0f, size * 0.16f), b[2]);
        } else if (kind == "curl") {
            l.stroke(x, y, x + size * 0.7f, y - size * 0.9f, std::max(1.0f, size * 0.22f), b[2]);
            l.ball(x + size * 0.55f, y - size * (1.15f + wag * 0.1f), size * 0.3f, size * 0.3f, b);
        } else if (kind == "puff") {
            l.ball(x + size * 0.2f, y - size * 0.3f, size * 0.35f, size * 0.35f, a);
        } else if (kind == "horse") {
            // The one kind that hangs: its lowest corner lies a full size below the root.
            l.shaded({{x - size * 0.1f, y - size * 0.2f},
                      {x + size * 0.6f, y - size * (0.1f + wag * 0.2f)},
                      {x + size * 0.9f, y + size * 1.0f},
                      {x + size * 0.3f, y + size * 0.6f}},
                     a);
        } else if (kind == "bolt") {
            l.shaded({{x, y},
                      {x + size * 0.9f, y - size * 0.8f},
                      {x + size * 0.5f, y - size * 0.8f},
                      {x + size * 1.1f, y - size * 1.7f},
                      {x + size * 0.2f, y - size * 0.7f},
                      {x + size * 0.5f, y - size * 0.7f}},
                     a);
        }
    });
}

}  // namespace

// Draws the beast facing left, from the far side to the near one, so each later piece covers
// earlier ones and the order of the steps is the depth order. Nearly all measures derive from the
// body's centre and radii and the head's radius, so changing one of these moves everything
// attached to it.
void quadruped(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const Ramp& a = *L.accent;
    const Rgba ink = ctx.color("ink");
    // Frame 2 is the step; every other frame number shows the rest pose.
    const float step = frame == 2 ? 1.0f : 0.0f;
    const std::string body = o.get("body", "normal"), legs = o.get("legs", "normal"),
                      ears = o.get("ears", "pointed"), snout = o.get("snout", "long"),
                      horn = o.get("horns", ""), wings = o.get("wings", "");
    // Leg lengths other than "short" and "long" fall back to the normal 0.4.
    const float legLen = g.hh * (legs == "short" ? 0.22f : legs == "long" ? 0.62f : 0.4f);
    float bodyRx = g.hw * 0.62f, bodyRy = g.hh * 0.38f;
    if (body == "round" || body == "fluffy") bodyRx = g.hw * 0.6f, bodyRy = g.hh * 0.5f;
    if (body == "long") bodyRx = g.hw * 0.78f, bodyRy = g.hh * 0.26f;
    // Comes after the body choices because they overwrite bodyRy. A "long" body on long legs ends
    // at 0.26 * 0.8 = 0.208 of g.hh.
    if (legs == "long") bodyRy *= 0.8f;
    // The body sinks a little onto the legs. With g.hh 20 and normal options, legLen is 8 and
    // bodyRy 7.6, so the centre lies 13.3 above g.fy and the underside 5.7 above it, lower than
    // the 8 of the legs. The step frame lowers it by half a unit.
    const float bodyX = g.cx + g.hw * 0.12f,
                bodyY = g.fy - legLen - bodyRy * 0.7f + (frame == 2 ? 0.5f : 0.0f);
    // A boss carries a smaller head on a bigger frame.
    const float headR = g.hh *
                        (body == "round"  ? 0.42f
                         : legs == "long" ? 0.34f
                                          : 0.4f) *
                        (L.boss ? 0.85f : 1.0f);
    // The head overlaps the front end of the body, so no separate neck is needed; long legs raise
    // it further, by 1.5 instead of 0.85 body radii.
    const float headX = bodyX - bodyRx * 0.95f,
                headY = bodyY - bodyRy * (legs == "long" ? 1.5f : 0.85f) - headR * 0.25f;
    const float legW = std::max(1.2f, g.hw * (legs == "long" ? 0.1f : 0.14f));
    // A leg starts inside the body, which hides the joint of the far ones. Only its lower end
    // moves with swing, so the leg slants instead of sliding. shade colours the foot alone: 1 on
    // the far side, 2 on the near side.
    auto leg = [&](Sculpt& l, float x, float swing, int shade) {
        const float top = bodyY + bodyRy * 0.3f;
        l.shaded(
            {{x - legW, top}, {x + legW, top}, {x + legW + swing, g.fy - 1}, {x - legW + swing, g.fy - 1}},
            b);
        l.oval(x + swing, g.fy - 1, legW * 1.2f, std::max(1.0f, legW * 0.6f), b[shade]);
        if (o.getInt("claws")) l.dot(x + swing - legW, g.fy - 1, ctx.color("white"));
    };
    // Far side first: far legs, tail, far wing.
    part(s, b[0], [&](Sculpt& l) {
        // The far front leg moves back while the far hind leg moves forward, and the near pair
        // below does the reverse, so diagonal legs go together as in a trot.
        leg(l, bodyX - bodyRx * 0.5f, step, 1);
        leg(l, bodyX + bodyRx * 0.62f, -step, 1);
    });
    // The root lies at 0.9 of the body's radius, inside its edge, so the body drawn next covers
    // the join.
    tail(s, o.get("tail", "bushy"), bodyX + bodyRx * 0.9f, bodyY - bodyRy * 0.2f, g.hh * 0.45f, step, b, a);
    if (!wings.empty())
        wing(s, bodyX - bodyRx * 0.2f, bodyY - bodyRy * 0.6f, g.hh * 0.95f, frame == 2 ? g.hh * 0.35f : 0.0f,
             a, wings == "feather");
    // Body.
    part(s, b[0], [&](Sculpt& l) {
        if (body == "fluffy") {
            // Seven tufts about 51 degrees apart on an ellipse form the woolly outline; the ball
            // after them fills the middle.
            for (int i = 0; i < 7; ++i) {
                const float ang = i * 6.2831853f / 7;
                l.ball(bodyX + std::cos(ang) * bodyRx * 0.7f, bodyY + std::sin(ang) * bodyRy * 0.65f,
                       bodyRy * 0.55f, bodyRy * 0.55f, *L.belly);
            }
            l.ball(bodyX, bodyY, bodyRx * 0.8f, bodyRy * 0.8f, *L.belly);
        } else {
            l.ball(bodyX, bodyY, bodyRx, bodyRy, b);
        }
    });
    // A fluffy body is already painted in the belly ramp, so it gets neither the belly patch nor
    // the look's own pattern.
    if (body != "fluffy") {
        s.oval(bodyX - bodyRx * 0.15f, bodyY + bodyRy * 0.45f, bodyRx * 0.55f, bodyRy * 0.35f, (*L.belly)[3]);
        patternOn(s, bodyX + bodyRx * 0.15f, bodyY, bodyRx * 0.8f, bodyRy, L);
    }
    if (o.getInt("scales"))
        for (int i = 0; i < 4; ++i)
            s.dot(bodyX - bodyRx * 0.3f + i * bodyRx * 0.3f, bodyY - bodyRy * 0.85f, a[3]);
    // Comes in addition to the look's pattern and stands outside the fluffy test, so wool can
    // carry it too.
    if (o.getInt("pattern"))
        patternOn(s, bodyX + bodyRx * 0.2f, bodyY, bodyRx * 0.7f, bodyRy, plainWith(L, 1));
    // Near legs.
    part(s, b[0], [&](Sculpt& l) {
        leg(l, bodyX - bodyRx * 0.62f, -step, 2);
        leg(l, bodyX + bodyRx * 0.5f, step, 2);
    });
    // A digger peeps out of its heap of earth.
    if (o.getInt("burrow"))
        part(s, ctx.ramp("brown")[0], [&](Sculpt& l) {
            // The mound's centre is 0.2 of g.hh above g.fy and its radius 0.32, so 0.12 would hang
            // below; the fill after it blanks those rows and leaves a flat base. The fill's height
            // is that of the whole image, which covers every row from there down.
            l.ball(g.cx + g.hw * 0.1f, g.fy - g.hh * 0.2f, g.hw * 0.95f, g.hh * 0.32f, ctx.ramp("brown"));
            l.img.fillRect({0, static_cast<int>(std::ceil(l.Y(g.fy))), l.img.width(), l.img.height()},
                           Rgba{});
        });
    if (!wings.empty())
        wing(s, bodyX - bodyRx * 0.05f, bodyY - bodyRy * 0.5f, g.hh * 0.8f,
             frame == 2 ? g.hh * 0.3f : -g.hh * 0.05f, a, wings == "feather");
    // Mane down the neck.
    if (o.getInt("mane"))
        part(s, a[0], [&](Sculpt& l) {
            // Drawn before the head, which then covers the mane's front edge.
            l.shaded({{headX + headR * 0.2f, headY - headR * 0.95f},
                      {headX + headR * 1.4f, headY - headR * 0.3f},
                      {bodyX - bodyRx * 0.2f, bodyY - bodyRy * 0.9f},
                      {headX + headR * 0.7f, headY + headR * 0.8f}},
                     a);
        });
    // Ears behind the head.
    part(s, b[0], [&](Sculpt& l) {
        // Any other name, such as "none", draws no ears. Only "long" shows two; the other kinds
        // show one.
        if (ears == "pointed") {
            l.shaded({{headX - headR * 0.1f, headY - headR * 0.55f},
                      {headX + headR * 0.5f, headY - headR * 1.45f},
                      {headX + headR * 0.75f, headY - headR * 0.35f}},
                     b);
        } else if (ears == "round") {
            l.ball(headX + headR * 0.45f, headY - headR * 0.8f, headR * 0.38f, headR * 0.38f, b);
        } else if (ears == "long") {
            l.ball(headX + headR * 0.2f, headY - headR * 1.35f, headR * 0.24f, headR * 0.75f, b);
            l.ball(headX + headR * 0.62f, headY - headR * 1.2f, headR * 0.24f, headR * 0.7f, b);
        }
    });
    // Head, muzzle, face.
    part(s, b[0], [&](Sculpt& l) {
        // The muzzle uses the belly ramp. A name other than "long", "short" or "beak" gets the
        // smallest muzzle, while the beak follows on its own because it needs the gold ramp.
        l.ball(headX, headY, headR * 1.05f, headR, b);
        if (snout == "long")
            l.ball(headX - headR * 0.85f, headY + headR * 0.3f, headR * 0.5f, headR * 0.38f, *L.belly);
        else if (snout == "short")
            l.ball(headX - headR * 0.55f, headY + headR * 0.4f, headR * 0.35f, headR * 0.28f, *L.belly);
        else if (snout != "beak")
            l.ball(headX - headR * 0.95f, headY + headR * 0.35f, headR * 0.3f, headR * 0.22f, *L.belly);
    });
    if (snout == "beak")  // an eagle's hooked beak
        part(s, ctx.ramp("gold")[0], [&](Sculpt& l) {
            l.shaded({{headX - headR * 0.6f, headY - headR * 0.35f},
                      {headX - headR * 1.65f, headY + headR * 0.05f},
                      {headX - headR * 1.5f, headY + headR * 0.6f},
                      {headX - headR * 1.2f, headY + headR * 0.3f},
                      {headX - headR * 0.55f, headY + headR * 0.55f}},
                     ctx.ramp("gold"));
        });
    // Keeps the nose just inside the muzzle's tip: the long muzzle reaches 0.85 + 0.5 = 1.35 head
    // radii and the nose sits at 1.28, the short one 0.9 and 0.85, the small one 1.25 and 1.2.
    // Change these with the muzzle. Whiskers and fangs hang on noseX as well, even with a beak,
    // which has no nose dot.
    const float noseX = headX - headR * (snout == "long" ? 1.28f : snout == "short" ? 0.85f : 1.2f);
    if (snout != "beak") s.dot(noseX, headY + headR * 0.15f, ink);
    if (o.getInt("whiskers")) {
        s.stroke(noseX + headR * 0.1f, headY + headR * 0.45f, noseX - headR * 0.5f, headY + headR * 0.35f, 1,
                 ink);
        s.stroke(noseX + headR * 0.1f, headY + headR * 0.55f, noseX - headR * 0.45f, headY + headR * 0.7f, 1,
                 ink);
    }
    // The inside of the ear; its height lies between the tip at 1.45 and the base at 0.35 to 0.55
    // head radii.
    if (ears == "pointed") s.dot(headX + headR * 0.45f, headY - headR * 0.9f, (*L.belly)[3]);
    if (L.boss) {  // bared fangs
        s.dot(noseX + headR * 0.25f, headY + headR * 0.6f, ctx.color("white"));
        s.dot(noseX + headR * 0.6f, headY + headR * 0.65f, ctx.color("white"));
    }
    if (o.getInt("spikes"))  // a ridge of spikes (of ice, of rock...) down the back
        for (int i = 0; i < 3; ++i)
            part(s, a[0], [&](Sculpt& l) {
                // The spikes stand at -0.3, 0.1 and 0.5 of bodyRx. Each has its own part call, so
                // they are finished one by one and a later one lies over its neighbour.
                const float x = bodyX - bodyRx * 0.3f + i * bodyRx * 0.4f, y = bodyY - bodyRy * 0.85f;
                l.shaded({{x - bodyRx * 0.15f, y + bodyRy * 0.2f},
                          {x + bodyRx * 0.1f, y - bodyRy * 0.6f},
                          {x + bodyRx * 0.2f, y + bodyRy * 0.2f}},
                         a);
            });
    // has() is asked first, so an explicit eyes=0 still overrides the look's eyes. The radius
    // never falls below 1, which keeps the eye visible on small beasts.
    eye(s, headX - headR * 0.2f, headY - headR * 0.15f, std::max(1.0f, headR * 0.26f),
        o.has("eyes") ? o.getInt("eyes") : L.eyes, ctx);
    // Horns on the forehead.
    if (horn == "unicorn") {
        part(s, ctx.color("gold1"), [&](Sculpt& l) {
            l.shaded({{headX - headR * 0.35f, headY - headR * 0.7f},
                      {headX + headR * 0.1f, headY - headR * 0.85f},
                      {headX - headR * 0.75f, headY - headR * 2.0f}},
                     ctx.ramp("gold"));
        });
    } else if (horn == "antlers") {
        const Rgba c = ctx.ramp("brown")[3];
        const float hx = headX + headR * 0.2f, hy = headY - headR * 0.8f;
        // The main beam; the two tines below start on it, halfway up and about three quarters up,
        // so they must follow if its end moves.
        s.stroke(hx, hy, hx + headR * 0.3f, hy - headR * 1.2f, 1.2f, c);
        s.stroke(hx + headR * 0.15f, hy - headR * 0.6f, hx - headR * 0.45f, hy - headR * 1.0f, 1.0f, c);
        s.stroke(hx + headR * 0.25f, hy - headR * 0.9f, hx + headR * 0.9f, hy - headR * 1.3f, 1.0f, c);
    } else if (horn == "curl") {
        part(s, ctx.ramp("sand")[0], [&](Sculpt& l) {
            l.ball(headX + headR * 0.35f, headY - headR * 0.1f, headR * 0.45f, headR * 0.5f,
                   ctx.ramp("sand"));
        });
        // The darker oval in the middle makes the ball read as a curled horn.
        s.oval(headX + headR * 0.35f, headY - headR * 0.1f, headR * 0.18f, headR * 0.2f, ctx.ramp("sand")[1]);
    } else if (horn == "2" || (horn.empty() && L.horns == 2)) {
        // The look's horn count matters only when the option is empty. A value that matches no
        // branch, such as "none", therefore removes the horns of a look that has two.
        horns(s, headX + headR * 0.15f, headY - headR * 0.85f, headR * 0.42f, 2, a);
    }
    // Comes last so that it lies over head, ears and horns. Without a crown option it receives -1,
    // which keeps "not given" apart from an explicit 0.
    regalia(s, g, headX, headY - headR, L, ctx, o.getInt("crown", -1));
}

// Draws a squatting frog that faces left, again from back to front. It reads no recipe options;
// the look and the frame decide everything.
void frog(Sculpt& s, const Geo& g, const Look& L, int frame, const Params&, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    // In frame 2 the belly oval swells from 0.55 to 0.63 of rx and from 0.35 to 0.45 of ry and
    // sinks slightly, while the body keeps its size.
    const float puff = frame == 2 ? 1.0f : 0.0f;
    const float bodyY = g.fy - g.hh * 0.55f, rx = g.hw * 0.85f, ry = g.hh * 0.52f;
    part(s, b[0], [&](Sculpt& l) {
        // Drawn before the body, which covers the inner part of the leg.
        l.ball(g.cx + g.hw * 0.45f, g.fy - g.hh * 0.3f, g.hw * 0.35f, g.hh * 0.3f, b);  // folded hind leg
    });
    part(s, b[0], [&](Sculpt& l) {
        l.ball(g.cx, bodyY, rx, ry, b);
        l.img.fillRect({0, static_cast<int>(std::ceil(l.Y(g.fy))), l.img.width(), l.img.height()}, Rgba{});
    });
    s.oval(g.cx - rx * 0.2f, bodyY + ry * (0.45f + 0.08f * puff), rx * (0.55f + 0.08f * puff),
           ry * (0.35f + 0.1f * puff), (*L.belly)[4]);
    patternOn(s, g.cx + rx * 0.3f, bodyY - ry * 0.1f, rx * 0.5f, ry * 0.5f, L);
    // Eyes on bumps on top of the head.
    for (int i = 0; i < 2; ++i) {
        // The bumps sit 0.55 and 0.05 of rx left of the centre, towards the face. That is 0.425 of
        // g.hw apart, and with a radius of 0.22 each they just touch.
        const float ex = g.cx - rx * (0.55f - i * 0.5f), ey = bodyY - ry * 0.8f;
        part(s, b[0], [&](Sculpt& l) { l.ball(ex, ey, g.hw * 0.22f, g.hw * 0.22f, b); });
        eye(s, ex - g.hw * 0.02f, ey, std::max(1.0f, g.hw * 0.13f), L.eyes, ctx);
    }
    s.stroke(g.cx - rx * 0.9f, bodyY + ry * 0.05f, g.cx - rx * 0.2f, bodyY + ry * 0.2f, 1, b[0]);
    part(s, b[0], [&](Sculpt& l) {
        // The front feet come after the body so that they stand before its lower edge.
        l.ball(g.cx - rx * 0.55f, g.fy - 1.5f, g.hw * 0.18f, g.hh * 0.12f, b);
        l.ball(g.cx + rx * 0.05f, g.fy - 1.5f, g.hw * 0.18f, g.hh * 0.12f, b);
    });
    regalia(s, g, g.cx - rx * 0.3f, bodyY - ry * 1.05f, L, ctx);
}

// Draws a serpent along a path given by at(), with the head on its end. Legs, fins, tube, belly
// dots and head all ask at() for their place, so a change to a pose moves them together.
void serpent(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const Ramp& a = *L.accent;
    const float phase = frame == 2 ? 0.6f : 0.0f;
    // The body: a chain of discs from the tail (right, on the ground) to the neck, along a wave, an
    // arch rising into the air, or a coil on the ground with the neck raised out of it.
    const std::string pose = o.get("pose", "wave");
    // The coil has the longest way to go, so it gets more segments; fins, belly dots and tube
    // samples are all counted from this number.
    const int segments = pose == "coil" ? 16 : 12;
    const float thick = g.hh * (pose == "wave" ? 0.26f : 0.22f);
    // Maps t from 0 at the tail to 1 at the neck. Every return must give a pair of floats, since
    // the lambda's return type is deduced and a double in one branch would not compile.
    auto at = [&](float t) {
        if (pose == "arch") {
            const float x = g.cx + g.hw * (0.85f - 1.5f * t);
            // At rest the arch peaks about 0.96 of g.hh above its base near t = 0.63 and comes
            // down to about 0.73 at the neck.
            const float y = g.fy - thick - std::sin(t * 2.5f + phase * 0.3f) * g.hh * 0.8f - t * g.hh * 0.25f;
            return std::pair{x, y};
        }
        if (pose == "coil") {
            if (t < 0.6f) {
                // The first 60 percent of the body turns through 5.5 radians, about seven eighths
                // of a circle, while the radius shrinks from 0.6 to 0.42 of g.hw. The vertical
                // factor 0.45 flattens the ring as if seen from the side.
                const float ang = t / 0.6f * 5.5f + phase * 0.3f, r = g.hw * (0.6f - 0.3f * t);
                return std::pair{g.cx + g.hw * 0.15f + std::cos(ang) * r,
                                 g.fy - thick - g.hh * 0.22f + std::sin(ang) * r * 0.45f};
            }
            const float u = (t - 0.6f) / 0.4f;
            // Repeats where the ring ends at rest: angle 5.5 and radius 0.6 - 0.3 * 0.6 = 0.42. If
            // the ring's numbers change, these must too, or the neck comes away from the coil.
            const float x0 = g.cx + g.hw * 0.15f + std::cos(5.5f) * g.hw * 0.42f;
            return std::pair{x0 + (g.cx - g.hw * 0.45f - x0) * u,
                             g.fy - thick - g.hh * (0.3f + 0.95f * u) + std::sin(u * 3.0f) * g.hh * 0.1f};
        }
        // The factor (1 - t) fades the ripple out towards the neck, and t * t lifts mainly the
        // front: 0.225 of g.hh halfway along, 0.9 at the end.
        const float x = g.cx + g.hw * (0.85f - 1.45f * t);
        const float y =
            g.fy - thick - std::sin(t * 5.5f + phase) * g.hh * 0.12f * (1 - t) - t * t * g.hh * 0.9f;
        return std::pair{x, y};
    };
    // Little clawed legs under the body.
    if (o.getInt("legs"))
        for (float t : {0.3f, 0.7f}) {
            // Drawn before the tube, which then hides where the legs join.
            const auto [x, y] = at(t);
            s.stroke(x, y, x - thick * 0.6f, y + thick * 1.4f, std::max(1.0f, thick * 0.45f), b[1]);
            s.dot(x - thick * 0.9f, y + thick * 1.5f, ctx.color("white"));
        }
    if (o.getInt("fins"))
        part(s, a[0], [&](Sculpt& l) {
            // Skips both ends of the body: 12 segments give fins at 2, 5 and 8, and 16 segments
            // also at 11.
            for (int i = 2; i < segments - 2; i += 3) {
                const auto [x, y] = at(static_cast<float>(i) / segments);
                l.shaded({{x - thick * 0.5f, y - thick * 0.6f},
                          {x + thick * 0.6f, y - thick * 1.9f},
                          {x + thick * 0.8f, y - thick * 0.5f}},
                         a);
            }
        });
    // One smooth tube, lit from above: a dark underside, the body, a light stripe along the back.
    part(s, b[0], [&](Sculpt& l) {
        // Four samples per segment bring the discs close enough to merge into a tube. Each pass
        // runs the whole length before the next begins; painting all three shades disc by disc
        // would let the next dark disc cover the stripe of the one before.
        const int samples = segments * 4;
        for (int pass = 0; pass < 3; ++pass)
            for (int i = 0; i <= samples; ++i) {
                const float t = static_cast<float>(i) / samples;
                const auto [x, y] = at(t);
                // The radius grows from 0.55 of thick at the tail to full at the neck. The first
                // four samples shrink further, by 0.8, 0.85, 0.9 and 0.95, so the tail ends in a
                // point.
                const float r = thick * (0.55f + 0.45f * t) * (i < 4 ? 0.8f + 0.05f * i : 1.0f);
                if (pass == 0) l.oval(x, y, r, r, b[1]);
                if (pass == 1) l.oval(x, y - r * 0.15f, r * 0.85f, r * 0.8f, b[2]);
                if (pass == 2) l.oval(x - r * 0.1f, y - r * 0.45f, r * 0.45f, r * 0.3f, b[3]);
            }
    });
    for (int i = 1; i < segments; i += 2) {
        const auto [x, y] = at(static_cast<float>(i) / segments);
        s.dot(x, y + thick * 0.4f, (*L.belly)[4]);
    }
    // The head hangs on the end of the path, shifted a little forward and up, and so follows every
    // pose and the movement of frame 2.
    const auto [nx, ny] = at(1.0f);
    const float headR = g.hh * 0.36f, headX = nx - headR * 0.4f, headY = ny - headR * 0.5f;
    part(s, b[0], [&](Sculpt& l) {
        l.ball(headX, headY, headR * 1.1f, headR * 0.9f, b);
        l.ball(headX - headR * 0.8f, headY + headR * 0.25f, headR * 0.5f, headR * 0.4f, b);
        // The horns option also chooses the dragon's head: any value but 0 adds this muzzle and
        // moves the nostril from 1.2 to 1.35 head radii, near its tip.
        if (o.getInt("horns"))  // a dragon's long muzzle
            l.shaded({{headX - headR * 0.3f, headY - headR * 0.35f},
                      {headX - headR * 1.5f, headY + headR * 0.05f},
                      {headX - headR * 1.45f, headY + headR * 0.6f},
                      {headX - headR * 0.2f, headY + headR * 0.7f}},
                     b);
    });
    s.dot(headX - headR * (o.getInt("horns") ? 1.35f : 1.2f), headY + headR * 0.1f, ctx.color("ink"));
    s.stroke(headX - headR * 1.2f, headY + headR * 0.45f, headX - headR * 0.5f, headY + headR * 0.5f, 1,
             b[0]);
    eye(s, headX - headR * 0.15f, headY - headR * 0.2f, std::max(1.0f, headR * 0.28f), L.eyes, ctx);
    if (o.getInt("whiskers")) {
        // In frame 2 the tip of the upper whisker drops by 0.6 and that of the lower one rises by
        // as much, so they swing towards each other.
        s.stroke(headX - headR * 1.1f, headY + headR * 0.2f, headX - headR * 1.8f,
                 headY - headR * 0.3f + phase, 1, a[3]);
        s.stroke(headX - headR * 1.0f, headY + headR * 0.4f, headX - headR * 1.7f,
                 headY + headR * 0.9f - phase, 1, a[3]);
    }
    // Only the option counts here; unlike the four-legged beasts, a serpent does not take the
    // look's horn count.
    const int h = o.getInt("horns");
    if (h > 0) horns(s, headX + headR * 0.3f, headY - headR * 0.8f, headR * 0.45f, h, a);
    // Clouds under a dragon of the sky, waves round one of the sea, in front of the body.
    const std::string under = o.get("under");
    if (!under.empty())
        part(s, under == "waves" ? ctx.ramp("ice")[1] : ctx.ramp("pearl")[1], [&](Sculpt& l) {
            // Three puffs at -0.55, 0 and 0.55 of g.hw, the middle one raised from 0.14 to 0.2 of
            // g.hh. Every value other than "waves" gives the pearl clouds.
            for (int i = 0; i < 3; ++i)
                l.ball(g.cx + g.hw * (0.55f * i - 0.55f), g.fy - g.hh * (0.14f + 0.06f * (i % 2)),
                       g.hw * 0.32f, g.hh * 0.14f, ctx.ramp(under == "waves" ? "ice" : "pearl"));
        });
    regalia(s, g, headX, headY - headR, L, ctx);
}

}  // namespace artgen::monster
