// Knights in armour, each with its own helm, arms and bearing: a sea knight with a trident and a
// shell for a shield, a holy knight with a winged helm and a cross on its shield, a shadow knight
// in a torn cape with a curved blade, a thunder knight with a lance, an empty suit of armour with a
// great sword planted before it, and the gatekeeper behind a tower shield with a halberd.
#include <algorithm>
#include <cmath>

#include "MonsterKit.h"

namespace artgen::monster {

namespace {

// The words are matched by plain comparison in knight(), so a name that no branch there tests for
// draws nothing or falls into that chain's else. bulk widens the body, and above 1 it also picks a
// smaller head.
struct Style {
    std::string helm, weapon, shield, cape;
    float bulk;
};

// Maps a kind to its equipment. An unknown kind is not an error: it gets the last line, a plumed
// helm with sword and kite shield.
Style styleOf(const std::string& kind) {
    if (kind == "aqua") return {"fin", "trident", "shell", "", 1.0f};
    if (kind == "holy") return {"wings", "sword", "kite", "cape", 1.0f};
    if (kind == "shadow") return {"horns", "blade", "", "torn", 1.0f};
    if (kind == "bolt") return {"spike", "lance", "", "", 1.0f};
    if (kind == "hollow") return {"hollow", "greatsword", "", "torn", 1.25f};
    if (kind == "warden") return {"crest", "halberd", "tower", "cape", 1.25f};
    return {"plume", "sword", "kite", "", 1.0f};
}

}  // namespace

// Paints from back to front: cape, far-side weapon, legs, torso, helm, then shield, great sword or
// fist, so each step may cover the joins of the one before. Moving a block changes what hides
// what. Heights are counted upward from g.fy in units of g.hh, and a smaller y is higher in the
// picture. Only frame 2 changes the pose; other frame numbers give the resting one.
void knight(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Style st = styleOf(o.get("kind"));
    const Ramp& armour = *L.body;
    const Ramp& a = *L.accent;
    const Ramp& steel = ctx.ramp("ice");
    const Rgba ink = ctx.color("ink");
    // step is a whole pixel where the legs use it and a plain factor elsewhere. With bulk 1.25, w
    // comes to the full g.hw; with bulk 1 it is 0.8 of it.
    const float step = frame == 2 ? 1.0f : 0.0f, w = g.hw * st.bulk * 0.8f;
    // The torso is 0.6 g.hh tall, from 0.55 to 1.15 above g.fy. The helm's radius doesn't grow
    // with bulk but drops from 0.36 to 0.3, which makes the broad knights look heavier.
    const float hipY = g.fy - g.hh * 0.55f, shY = g.fy - g.hh * 1.15f, headY = g.fy - g.hh * 1.5f,
                hr = g.hh * (st.bulk > 1 ? 0.3f : 0.36f);
    const float headX = g.cx - g.hw * 0.05f;
    // Cape behind, hanging from the shoulders (in tatters on some).
    if (!st.cape.empty())
        part(s, a[0], [&](Sculpt& l) {
            // The wave is added to hem corners only, so the cape swings while its shoulder edge
            // stays put. The torn hem alternates low and high corners, between 0.05 and 0.4 g.hh
            // above g.fy, to make its tatters.
            const float wave = frame == 2 ? g.hw * 0.06f : 0.0f;
            if (st.cape == "torn")
                l.shaded({{g.cx - w * 0.3f, shY},
                          {g.cx + w * 0.5f, shY},
                          {g.cx + w * 0.95f + wave, g.fy - g.hh * 0.1f},
                          {g.cx + w * 0.7f, g.fy - g.hh * 0.35f},
                          {g.cx + w * 0.55f + wave, g.fy - g.hh * 0.05f},
                          {g.cx + w * 0.3f, g.fy - g.hh * 0.4f},
                          {g.cx + w * 0.1f, g.fy - g.hh * 0.15f}},
                         a);
            else
                l.shaded({{g.cx - w * 0.3f, shY},
                          {g.cx + w * 0.5f, shY},
                          {g.cx + w * 0.8f + wave, g.fy - g.hh * 0.1f},
                          {g.cx, g.fy - g.hh * 0.1f}},
                         a);
        });
    // The weapon, held on the far side (raised on the second frame).
    const float wx = g.cx + w * 0.55f, wy = shY + g.hh * 0.3f, lift = frame == 2 ? g.hh * 0.25f : 0.0f;
    // The ink stroke goes down first and is wider, so it shows as a rim on both sides of the
    // coloured one. The minimum widths keep that rim at small sizes: with t = 0.5 the strokes are
    // 1.5 and 1.0 wide.
    auto shaft = [&](float x0, float y0, float x1, float y1, float t, Rgba c) {
        s.stroke(x0, y0, x1, y1, std::max(1.5f, t + 0.8f), ink);
        s.stroke(x0, y0, x1, y1, std::max(1.0f, t), c);
    };
    if (st.weapon == "trident" || st.weapon == "lance" || st.weapon == "halberd") {
        // Only the top follows the lift, and by half of it (0.125 g.hh on frame 2). The foot is
        // fixed, so the pole gets longer instead of sliding up, and heads placed from topY rise
        // with it.
        const float topY = g.top() + g.hh * 0.05f - lift * 0.5f, botY = g.fy - g.hh * 0.05f;
        shaft(wx, botY, wx, topY, g.hw * 0.06f, ctx.ramp("brown")[3]);
        // The three prongs share a base line below topY. The middle one ends 0.16 g.hh above topY
        // and the outer two 0.1, which gives the longer centre point.
        if (st.weapon == "trident")
            for (int i = -1; i <= 1; ++i)
                shaft(wx + i * g.hw * 0.13f, topY + g.hh * 0.12f, wx + i * g.hw * 0.13f,
                      topY - g.hh * 0.1f * (i == 0 ? 1.6f : 1.0f), g.hw * 0.04f, steel[4]);
        else if (st.weapon == "lance")
            part(s, steel[0], [&](Sculpt& l) {
                // The cone starts 0.45 g.hh below the top of the pole and ends 0.15 above it, so
                // it must come after the shaft to cover it.
                l.shaded({{wx - g.hw * 0.12f, topY + g.hh * 0.45f},
                          {wx, topY - g.hh * 0.15f},
                          {wx + g.hw * 0.12f, topY + g.hh * 0.45f}},
                         ctx.ramp("yellow"));
            });
        else
            part(s, steel[0], [&](Sculpt& l) {
                // The axe head lies to the right of the pole, with its outer edge taller than the
                // edge at the pole.
                l.shaded({{wx, topY + g.hh * 0.1f},
                          {wx + g.hw * 0.4f, topY - g.hh * 0.05f},
                          {wx + g.hw * 0.45f, topY + g.hh * 0.35f},
                          {wx, topY + g.hh * 0.4f}},
                         steel);
                // A narrow spike carries the pole on past topY.
                l.shaded({{wx - g.hw * 0.05f, topY}, {wx, topY - g.hh * 0.25f}, {wx + g.hw * 0.05f, topY}},
                         steel);
            });
    } else if (st.weapon == "blade") {
        // lift moves just the two far corners. The corners at the hand stay at wx and wy, so the
        // blade swings up from a fixed grip.
        part(s, steel[0], [&](Sculpt& l) {
            l.shaded({{wx, wy},
                      {wx + g.hw * 0.4f, shY - g.hh * 0.5f - lift},
                      {wx + g.hw * 0.15f, shY - g.hh * 0.7f - lift},
                      {wx - g.hw * 0.05f, wy - g.hh * 0.1f}},
                     ctx.ramp("purple"));
        });
    } else if (st.weapon == "sword") {
        // The tip is 0.45 g.hh above the shoulders at rest and 0.85 on frame 2, when step is 1.
        shaft(wx, wy, wx + g.hw * 0.2f, shY - g.hh * (0.45f + 0.4f * step), g.hw * 0.08f, steel[4]);
    }
    // Legs and body.
    part(s, armour[0], [&](Sculpt& l) {
        // On frame 2 this foot moves a pixel left and the other a pixel right, while the hip
        // corners stay where they are, so the stance widens without parting from the body.
        l.shaded({{g.cx - w * 0.4f, hipY},
                  {g.cx - w * 0.1f, hipY},
                  {g.cx - w * 0.1f - step, g.fy},
                  {g.cx - w * 0.5f - step, g.fy}},
                 armour);
        l.shaded({{g.cx + w * 0.05f, hipY},
                  {g.cx + w * 0.35f, hipY},
                  {g.cx + w * 0.45f + step, g.fy},
                  {g.cx + w * 0.05f + step, g.fy}},
                 armour);
    });
    // The breastplate reaches 0.1 g.hh below hipY and is drawn after the legs, which hides their
    // top edges.
    part(s, armour[0], [&](Sculpt& l) {
        l.shaded({{g.cx - w * 0.5f, shY},
                  {g.cx + w * 0.5f, shY},
                  {g.cx + w * 0.38f, hipY + g.hh * 0.1f},
                  {g.cx - w * 0.38f, hipY + g.hh * 0.1f}},
                 armour);
        // Shoulder guards are wider on the spiked suit, to carry the spikes added below.
        const float pr = st.helm == "spike" ? 0.22f : 0.18f;
        l.ball(g.cx - w * 0.5f, shY + g.hh * 0.05f, w * pr, g.hh * 0.14f, armour);
        l.ball(g.cx + w * 0.5f, shY + g.hh * 0.05f, w * pr, g.hh * 0.14f, armour);
        // side takes the values -1 and 1, so one set of corners serves both shoulders in mirror
        // image.
        if (st.helm == "spike")
            for (int side = -1; side <= 1; side += 2)
                l.shaded({{g.cx + side * w * 0.62f, shY - g.hh * 0.02f},
                          {g.cx + side * w * 0.75f, shY - g.hh * 0.3f},
                          {g.cx + side * w * 0.4f, shY - g.hh * 0.05f}},
                         a);
    });
    // The belt is as wide as the torso's lower edge and sits just above the hip, so it has to
    // follow the torso to be seen.
    s.stroke(g.cx - w * 0.38f, hipY - g.hh * 0.05f, g.cx + w * 0.38f, hipY - g.hh * 0.05f, 1, a[2]);
    // Helm, by kind.
    if (st.helm == "plume" || st.helm == "crest" || st.helm == "fin")
        part(s, a[0], [&](Sculpt& l) {
            // bob raises the trailing corner of a plume or crest. The fin ignores it and lifts its
            // peak through step instead, from 1.7 to 1.9 times hr.
            const float bob = frame == 2 ? hr * 0.3f : 0.0f;
            if (st.helm == "fin")
                l.shaded({{headX - hr * 0.6f, headY - hr * 0.8f},
                          {headX + hr * 0.2f, headY - hr * (1.7f + 0.2f * step)},
                          {headX + hr * 1.3f, headY - hr * 0.4f}},
                         a);
            else
                l.shaded({{headX - hr * 0.3f, headY - hr * 0.9f},
                          {headX + hr * 0.4f, headY - hr * (st.helm == "crest" ? 1.9f : 1.3f)},
                          {headX + hr * 1.6f, headY - hr * 1.2f - bob},
                          {headX + hr * 1.0f, headY - hr * 0.4f}},
                         a);
        });
    // Like the plume, crest and fin, the wings come before the helm's ball, which then covers
    // their roots.
    if (st.helm == "wings")
        wing(s, headX + hr * 0.5f, headY - hr * 0.2f, hr * 1.6f, frame == 2 ? hr * 0.3f : 0.0f,
             ctx.ramp("ice"), true);
    // Attachments drawn above this line come out from behind the helm; horns, spike and visor come
    // later and lie on top of it.
    part(s, armour[0], [&](Sculpt& l) { l.ball(headX, headY, hr * 1.05f, hr, armour); });
    // A ridge over the crown of the helm and a rim round its foot.
    s.stroke(headX + hr * 0.15f, headY - hr * 0.95f, headX + hr * 0.2f, headY - hr * 0.2f, 1, armour[4]);
    s.stroke(headX - hr * 0.8f, headY + hr * 0.75f, headX + hr * 0.8f, headY + hr * 0.75f, 1, armour[1]);
    // The hollow suit has horns too, mirrored by side as the shoulder spikes are.
    if (st.helm == "horns" || st.helm == "hollow")
        for (int side = -1; side <= 1; side += 2)
            part(s, ctx.ramp("grey")[0], [&](Sculpt& l) {
                l.shaded({{headX + side * hr * 0.5f, headY - hr * 0.6f},
                          {headX + side * hr * 1.4f, headY - hr * 1.7f},
                          {headX + side * hr * 0.95f, headY - hr * 0.25f}},
                         ctx.ramp("grey"));
            });
    if (st.helm == "spike")
        part(s, armour[0], [&](Sculpt& l) {
            l.shaded({{headX - hr * 0.5f, headY - hr * 0.7f},
                      {headX + hr * 0.1f, headY - hr * 2.0f},
                      {headX + hr * 0.5f, headY - hr * 0.7f}},
                     armour);
        });
    if (st.helm == "hollow") {
        // Nobody inside: darkness in the visor, two lights for eyes, wisps rising off the neck.
        s.ball(headX - hr * 0.2f, headY + hr * 0.1f, hr * 0.7f, hr * 0.45f, ctx.ramp("navy"), 1);
        // The lights must follow the dark visor, which would otherwise paint over them.
        s.dot(headX - hr * 0.5f, headY + hr * 0.05f, ctx.ramp("red")[3]);
        s.dot(headX + hr * 0.05f, headY + hr * 0.05f, ctx.ramp("red")[3]);
        // The wisps climb to the right at 0.3, 0.8 and 1.3 times hr above headY, each 0.3 higher
        // on frame 2.
        for (int i = 0; i < 3; ++i)
            s.dot(headX + hr * (0.8f + 0.3f * i), headY - hr * (0.3f + 0.5f * i + 0.3f * step),
                  ctx.ramp("purple")[3]);
    } else {
        // The slit runs from 0.9 hr left of the middle to 0.3 right of it, which turns the face to
        // the left. The glint lies on the slit, so it is drawn second.
        s.stroke(headX - hr * 0.9f, headY + hr * 0.05f, headX + hr * 0.3f, headY + hr * 0.05f,
                 std::max(1.0f, hr * 0.2f), ink);
        s.dot(headX - hr * 0.55f, headY + hr * 0.02f, a[4]);
    }
    // Arms in front: a shield, or both hands on the weapon.
    if (st.shield == "kite" || st.shield == "shell" || st.shield == "tower") {
        // x and y are the middle of the shield for the shell and kite. The tower uses only x and
        // sets its own top and bottom, from above the shoulders nearly down to g.fy.
        part(s, a[0], [&](Sculpt& l) {
            const float x = g.cx - w * 0.55f, y = shY + g.hh * 0.25f;
            if (st.shield == "tower") {
                l.shaded({{x - w * 0.35f, shY - g.hh * 0.15f},
                          {x + w * 0.35f, shY - g.hh * 0.15f},
                          {x + w * 0.35f, g.fy - g.hh * 0.1f},
                          {x - w * 0.35f, g.fy - g.hh * 0.1f}},
                         a);
            } else if (st.shield == "shell") {
                l.ball(x, y, w * 0.36f, g.hh * 0.3f, a);
            } else {
                // The flat top is 0.275 g.hh above y and the point 0.33 below it.
                const float sw = w * 0.32f, sh = g.hh * 0.55f;
                l.shaded({{x - sw, y - sh * 0.5f},
                          {x + sw, y - sh * 0.5f},
                          {x + sw, y + sh * 0.2f},
                          {x, y + sh * 0.6f},
                          {x - sw, y + sh * 0.2f}},
                         a);
            }
        });
        // The position is worked out again because the marks go on after the shield's own layer.
        // For the tower, 0.45 is its middle: it spans from 0.15 above shY to 1.05 below. The
        // shell's three ribs fan out from one point near its foot.
        const float x = g.cx - w * 0.55f, y = shY + g.hh * (st.shield == "tower" ? 0.45f : 0.25f);
        if (st.shield == "tower") {
            // The gate's arch on the gatekeeper's shield.
            const Rgba trim = ctx.ramp("gold")[3];
            s.stroke(x - w * 0.18f, y + g.hh * 0.3f, x - w * 0.18f, y - g.hh * 0.1f, 1, trim);
            s.stroke(x + w * 0.18f, y + g.hh * 0.3f, x + w * 0.18f, y - g.hh * 0.1f, 1, trim);
            s.stroke(x - w * 0.18f, y - g.hh * 0.1f, x, y - g.hh * 0.28f, 1, trim);
            s.stroke(x, y - g.hh * 0.28f, x + w * 0.18f, y - g.hh * 0.1f, 1, trim);
        } else if (st.shield == "shell")
            for (int i = -1; i <= 1; ++i)
                s.stroke(x, y + g.hh * 0.25f, x + i * w * 0.25f, y - g.hh * 0.2f, 1, a[1]);
        else if (st.shield == "kite" && L.attr == 4) {
            // A kite shield has the cross only when L.attr is 4; with another value it falls
            // through to the single steel stud.
            s.stroke(x, y - g.hh * 0.2f, x, y + g.hh * 0.2f, 1, ctx.ramp("gold")[3]);
            s.stroke(x - w * 0.15f, y - g.hh * 0.05f, x + w * 0.15f, y - g.hh * 0.05f, 1,
                     ctx.ramp("gold")[3]);
        } else
            s.dot(x, y, steel[4]);
    } else if (st.weapon == "greatsword") {
        // Planted point down before it, both hands on the hilt.
        const float x = g.cx - w * 0.6f;
        // This sword doesn't move with the frame: its point stays at g.fy. It is reached only
        // because its style names none of the three shields tested above.
        part(s, steel[0], [&](Sculpt& l) {
            l.shaded({{x - w * 0.12f, shY + g.hh * 0.1f},
                      {x + w * 0.12f, shY + g.hh * 0.1f},
                      {x + w * 0.1f, g.fy - g.hh * 0.1f},
                      {x, g.fy},
                      {x - w * 0.1f, g.fy - g.hh * 0.1f}},
                     steel);
        });
        // The guard crosses just above the blade's top edge, joining it to the grip.
        s.stroke(x - w * 0.3f, shY + g.hh * 0.08f, x + w * 0.3f, shY + g.hh * 0.08f,
                 std::max(1.0f, g.hh * 0.06f), ctx.ramp("gold")[2]);
        // The grip's upper end rises by 0.3 of lift, 0.075 g.hh on frame 2.
        s.stroke(x, shY + g.hh * 0.05f, x, shY - g.hh * 0.2f - lift * 0.3f, std::max(1.0f, g.hh * 0.07f),
                 ctx.ramp("brown")[2]);
        // The gauntlet comes last so that it closes over the grip.
        part(s, armour[0], [&](Sculpt& l) { l.ball(x, shY - g.hh * 0.05f, w * 0.16f, g.hh * 0.1f, armour); });
    } else {
        // With neither shield nor great sword, the near arm ends in a bare fist.
        part(s, armour[0], [&](Sculpt& l) {
            l.ball(g.cx - w * 0.5f, shY + g.hh * 0.35f, w * 0.16f, g.hh * 0.14f, armour);
        });
    }
    // This is anchored at the crown of the helm, so it needs the final headY and hr, and it goes
    // over everything else.
    regalia(s, g, headX, headY - hr, L, ctx);
}

}  // namespace artgen::monster
