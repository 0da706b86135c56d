// Kinds that stand like people: imps (a fire genie, a winged lady of the night, witches, reapers)
// and spirits.
#include <algorithm>
#include <cmath>

#include "MonsterKit.h"

namespace artgen::monster {

// The reaper is painted in a block of its own and returns. The other kinds share one sequence from
// back to front: wings, tail or smoke, legs, body, arm, head and then headgear. Witch and ifrit
// return after their own headgear, and the rest, unknown kinds included, end with horns.
void imp(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const Ramp& a = *L.accent;
    const Rgba ink = ctx.color("ink");
    const std::string kind = o.get("kind", "imp");
    const float step = frame == 2 ? 1.0f : 0.0f;
    // The head is placed before anything is drawn because the hair, face, hat, horns and regalia
    // are all measured from it. Its radius comes from hh, so a wider figure does not get a bigger
    // head.
    const float headY = g.fy - g.hh * 1.25f, hr = g.hh * 0.48f, headX = g.cx - g.hw * 0.05f;
    if (kind == "reaper") {
        // A hooded robe floating above the ground, a scythe held up.
        s.oy = -step;
        // The shaft leans inwards as it rises and ends at -0.55 hw, close to the blade's first
        // corner. Move the two together or the scythe comes apart.
        s.stroke(g.cx - g.hw * 0.75f, g.fy - g.hh * 0.1f, g.cx - g.hw * 0.55f, g.top() + g.hh * 0.1f, 1.2f,
                 ctx.ramp("brown")[2]);
        part(s, ctx.ramp("grey")[0], [&](Sculpt& l) {
            l.shaded({{g.cx - g.hw * 0.55f, g.top() + g.hh * 0.05f},
                      {g.cx + g.hw * 0.4f, g.top() - g.hh * 0.05f},
                      {g.cx + g.hw * 0.1f, g.top() + g.hh * 0.3f}},
                     ctx.ramp("ice"));
        });
        part(s, b[0], [&](Sculpt& l) {
            // The four lower corners lie 0.2, 0.35, 0.15 and 0.3 hh above the ground. The uneven
            // heights make the hem ragged, and as none reaches g.fy the robe hovers even on the
            // frame without a lift.
            l.shaded({{g.cx - g.hw * 0.35f, g.top() + g.hh * 0.55f},
                      {g.cx + g.hw * 0.45f, g.top() + g.hh * 0.55f},
                      {g.cx + g.hw * 0.65f, g.fy - g.hh * 0.2f},
                      {g.cx + g.hw * 0.2f, g.fy - g.hh * 0.35f},
                      {g.cx - g.hw * 0.1f, g.fy - g.hh * 0.15f},
                      {g.cx - g.hw * 0.5f, g.fy - g.hh * 0.3f}},
                     b);
            l.ball(g.cx, g.top() + g.hh * 0.6f, g.hw * 0.45f, g.hh * 0.45f, b);
        });
        // The dark hollow is smaller than the hood ball and lies within it, so a rim of hood shows
        // all round. Two accent dots serve as eyes here, and L.eyes is not used.
        s.ball(g.cx - g.hw * 0.1f, g.top() + g.hh * 0.7f, g.hw * 0.28f, g.hh * 0.28f, ctx.ramp("navy"), 1);
        s.dot(g.cx - g.hw * 0.2f, g.top() + g.hh * 0.68f, a[4]);
        s.dot(g.cx + g.hw * 0.02f, g.top() + g.hh * 0.68f, a[4]);
        regalia(s, g, g.cx, g.top() + g.hh * 0.15f, L, ctx);
        // Undo the lift before leaving, since the Sculpt outlives this call.
        s.oy = 0;
        return;
    }
    const bool ifrit = kind == "ifrit", lilith = kind == "lilith";
    if (lilith)
        // Great bat wings spread to both sides.
        for (int side = -1; side <= 1; side += 2)
            part(s, a[0], [&](Sculpt& l) {
                // Multiplying the x offsets by side mirrors one list of corners into both wings.
                // The lift reaches the upper tip alone and raises it by 0.2 hh on frame 2.
                const float x = g.cx + side * g.hw * 0.1f, y = g.fy - g.hh * 0.85f, lift = g.hh * 0.2f * step;
                l.shaded({{x, y},
                          {x + side * g.hw * 0.9f, y - g.hh * 0.75f - lift},
                          {x + side * g.hw * 0.75f, y - g.hh * 0.2f},
                          {x + side * g.hw * 0.95f, y + g.hh * 0.05f},
                          {x + side * g.hw * 0.45f, y + g.hh * 0.15f}},
                         a);
            });
    else if (!ifrit && o.getInt("wings", 1))
        part(s, a[0], [&](Sculpt& l) {
            // A single wing on the right, behind the body. The "wings" parameter counts as 1 when
            // it is not given and 0 removes the wing. Lilith and ifrit never get here, so the
            // parameter does nothing for them.
            l.shaded({{g.cx + g.hw * 0.1f, g.fy - g.hh * 0.7f},
                      {g.cx + g.hw * 0.95f, g.fy - g.hh * (1.3f + 0.2f * step)},
                      {g.cx + g.hw * 0.75f, g.fy - g.hh * 0.6f}},
                     a);
        });
    if (ifrit) {
        // A genie's body: no legs, a curl of flame and smoke down to the ground.
        const float curl = frame == 2 ? g.hw * 0.08f : 0.0f;
        // The flame touches the ground at one corner, (cx + 0.1 hw, fy). On frame 2 the outer curl
        // rises by 0.08 hw and the other corners keep still.
        part(s, ctx.ramp("orange")[0], [&](Sculpt& l) {
            l.shaded({{g.cx - g.hw * 0.35f, g.fy - g.hh * 0.7f},
                      {g.cx + g.hw * 0.35f, g.fy - g.hh * 0.7f},
                      {g.cx + g.hw * 0.45f, g.fy - g.hh * 0.35f},
                      {g.cx + g.hw * 0.85f, g.fy - g.hh * 0.5f - curl},
                      {g.cx + g.hw * 0.6f, g.fy - g.hh * 0.1f},
                      {g.cx + g.hw * 0.1f, g.fy},
                      {g.cx - g.hw * 0.25f, g.fy - g.hh * 0.25f}},
                     ctx.ramp("orange"));
        });
    } else {
        // The tail is drawn before the legs and starts behind the right one, so its root stays
        // hidden. The pointed tip is a separate shape whose left edge overlaps the end of the
        // line.
        s.stroke(g.cx + g.hw * 0.2f, g.fy - g.hh * 0.3f, g.cx + g.hw * 0.85f, g.fy - g.hh * 0.2f, 1, b[1]);
        s.poly({{g.cx + g.hw * 0.8f, g.fy - g.hh * 0.35f},
                {g.cx + g.hw * 0.98f, g.fy - g.hh * 0.2f},
                {g.cx + g.hw * 0.8f, g.fy - g.hh * 0.05f}},
               a[2]);
    }
    if (!ifrit)
        part(s, b[0], [&](Sculpt& l) {
            // The tops of the legs stay fixed at 0.5 hh, higher than the lower edge of the body or
            // gown drawn later, so the joint is covered. On frame 2 each foot moves one unit
            // outwards.
            l.shaded({{g.cx - g.hw * 0.35f, g.fy - g.hh * 0.5f},
                      {g.cx - g.hw * 0.12f, g.fy - g.hh * 0.5f},
                      {g.cx - g.hw * 0.12f - step, g.fy},
                      {g.cx - g.hw * 0.38f - step, g.fy}},
                     b);
            l.shaded({{g.cx + g.hw * 0.08f, g.fy - g.hh * 0.5f},
                      {g.cx + g.hw * 0.3f, g.fy - g.hh * 0.5f},
                      {g.cx + g.hw * 0.32f + step, g.fy},
                      {g.cx + g.hw * 0.06f + step, g.fy}},
                     b);
        });
    part(s, b[0], [&](Sculpt& l) {
        // Witch and lilith wear a gown that widens from 0.25 hw to 0.55 hw on each side. The
        // witch's takes the accent ramp, which sets it apart from her hat in the body ramp. Other
        // kinds get a round torso.
        if (kind == "witch" || lilith)
            l.shaded({{g.cx - g.hw * 0.25f, g.fy - g.hh * 0.95f},
                      {g.cx + g.hw * 0.25f, g.fy - g.hh * 0.95f},
                      {g.cx + g.hw * 0.55f, g.fy - g.hh * 0.3f},
                      {g.cx - g.hw * 0.55f, g.fy - g.hh * 0.3f}},
                     lilith ? b : a);
        else
            l.ball(g.cx, g.fy - g.hh * 0.62f, g.hw * 0.42f, g.hh * 0.35f, b);
    });
    part(s, b[0], [&](Sculpt& l) {
        // One arm, on the left. Its centre goes from 0.75 hh above the ground to 0.95 hh on frame
        // 2.
        l.ball(g.cx - g.hw * 0.5f, g.fy - g.hh * (0.75f + 0.2f * step), g.hw * 0.14f, g.hh * 0.22f, b);
    });
    if (lilith)  // long hair down the back
        part(s, a[0], [&](Sculpt& l) {
            // The hair comes after the gown and before the head, so it falls over the shoulders
            // but stays behind the face. Both balls are shifted right because the figure looks
            // left.
            l.ball(headX + hr * 0.3f, headY + hr * 0.2f, hr * 1.25f, hr * 1.2f, a);
            l.ball(headX + hr * 0.7f, headY + hr * 1.3f, hr * 0.6f, hr * 0.9f, a);
        });
    const bool human = kind == "witch" || lilith;
    part(s, b[0], [&](Sculpt& l) { l.ball(headX, headY, hr * 1.1f, hr, human ? ctx.ramp("skin") : b); });
    const float es = std::max(1.0f, hr * 0.28f);
    // The eyes sit at -0.45 hr and +0.2 hr, not evenly about the middle, which turns the face to
    // the left. Human faces get 0 whatever L.eyes says.
    eye(s, headX - hr * 0.45f, headY, es, human ? 0 : L.eyes, ctx);
    eye(s, headX + hr * 0.2f, headY, es, human ? 0 : L.eyes, ctx);
    s.stroke(headX - hr * 0.3f, headY + hr * 0.5f, headX + hr * 0.1f, headY + hr * 0.55f, 1, ink);
    if (kind == "witch") {
        part(s, b[0], [&](Sculpt& l) {
            // Brim and cone are one outline: two wide brim corners at -0.5 hr, then inwards and up
            // to a tip 2.3 hr above the head's centre, bent to the right. It is drawn after the
            // head so that it covers the crown.
            l.shaded({{headX - hr * 1.6f, headY - hr * 0.5f},
                      {headX + hr * 1.5f, headY - hr * 0.5f},
                      {headX + hr * 0.5f, headY - hr * 0.9f},
                      {headX + hr * 0.9f, headY - hr * 2.3f},
                      {headX - hr * 0.4f, headY - hr * 0.9f}},
                     b);
        });
        // The regalia goes 1.8 hr up, onto the hat, where the other kinds here have it at 1.1 hr.
        regalia(s, g, headX, headY - hr * 1.8f, L, ctx);
        return;
    }
    if (ifrit) {
        // The crest is given a fixed 1, so an ifrit wears the same one whatever its L.attr.
        crest(s, headX, headY - hr * 0.7f, hr * 1.3f, 1, ctx);
        regalia(s, g, headX, headY - hr * 1.1f, L, ctx, 0);
        return;
    }
    horns(s, headX, headY - hr * 0.75f, hr * 0.5f, 2, lilith ? ctx.ramp("grey") : a);
    regalia(s, g, headX, headY - hr * 1.1f, L, ctx, lilith ? 0 : -1);
}

// Every kind runs through the whole function, and tests on the kind swap or add pieces on the way.
// An unknown kind gets accent hair, skin, a plain gown and no wings. The offset set near the top
// is cleared only on the last line, so a return added in between would have to clear it as well.
void spirit(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    // A small floating figure: hair, a gown that ends in a wavy hem (a wisp's in a curling tail),
    // little arms; wings, a halo, a hood, flames or leaves by kind.
    const Ramp& b = *L.body;
    const Ramp& a = *L.accent;
    const std::string kind = o.get("kind", "wisp");
    const float bob = frame == 2 ? -1.0f : 0.0f;
    s.oy = -g.hh * 0.25f + bob;
    // The figure hangs from its head. With hh = 20 the radius is 8, the head's centre is 10 below
    // the top, the shoulders are at 17.6 and the hem is 2.4 above g.fy. A change to hr moves the
    // face, hair and shoulders together.
    const float hr = g.hh * 0.4f, headX = g.cx - g.hw * 0.08f, headY = g.top() + hr * 1.25f;
    const float shoulderY = headY + hr * 0.95f, hemY = g.fy - g.hh * 0.12f;
    // A wisp takes the accent ramp for its skin and for its hair, so it looks made of one
    // substance.
    const Ramp& skin = kind == "wisp" ? a : ctx.ramp("skin");
    const Ramp& hair = kind == "dryad"   ? ctx.ramp("green")
                       : kind == "snow"  ? ctx.ramp("ice")
                       : kind == "flame" ? ctx.ramp("orange")
                                         : a;
    if (kind == "angel" || kind == "fairy" || kind == "wisp") {
        // Wings come first so that hair and gown lie over their roots. The second pair depends on
        // the "wings" parameter being 2, not on the kind, so a fairy or wisp can have it too.
        const Ramp& w = ctx.ramp(kind == "angel" ? "pearl" : "ice");
        // A second pair, lower and drooping, for the highest of the angels.
        if (o.getInt("wings") == 2)
            wing(s, headX + g.hw * 0.2f, shoulderY + g.hh * 0.45f, g.hh * 0.75f,
                 frame == 2 ? -g.hh * 0.15f : -g.hh * 0.3f, w, true);
        wing(s, headX + g.hw * 0.1f, shoulderY + g.hh * 0.15f, g.hh * 0.85f, frame == 2 ? g.hh * 0.2f : 0.0f,
             w, kind == "angel");
    }
    if (kind == "flame")
        part(s, ctx.ramp("orange")[0], [&](Sculpt& l) {
            // The two flame tips move against each other. The left one is 2.3 hr high on frame 1
            // and 2.6 on frame 2, the right one 1.4 and then 1.1, so the fire flickers without
            // growing as a whole.
            l.shaded({{headX - hr * 1.1f, headY},
                      {headX - hr * 0.2f, headY - hr * (2.0f + 0.3f * frame)},
                      {headX + hr * 0.4f, headY - hr * 1.0f},
                      {headX + hr * 1.2f, headY - hr * (1.7f - 0.3f * frame)},
                      {headX + hr * 1.1f, headY + hr * 0.4f}},
                     ctx.ramp("orange"));
        });
    // Hair behind the head.
    part(s, hair[0],
         [&](Sculpt& l) { l.ball(headX + hr * 0.15f, headY + hr * 0.1f, hr * 1.15f, hr * 1.1f, hair); });
    // Gown.
    const float wave = frame == 2 ? 1.0f : -1.0f;
    part(s, b[0], [&](Sculpt& l) {
        if (kind == "snow") {
            // The snow kind does not use wave here, so its body keeps still while its arms move.
            l.ball(g.cx, hemY - g.hh * 0.35f, g.hw * 0.55f, g.hh * 0.4f, b);  // a snowball of a body
        } else if (kind == "dryad") {
            // A skirt of leaves spreading to the ground.
            l.shaded({{headX - hr * 0.55f, shoulderY},
                      {headX + hr * 0.65f, shoulderY},
                      {g.cx + g.hw * 0.85f, hemY + g.hh * 0.1f},
                      {g.cx + g.hw * 0.5f, hemY - g.hh * 0.1f + wave * 0.5f},
                      {g.cx + g.hw * 0.2f, hemY + g.hh * 0.1f},
                      {g.cx - g.hw * 0.15f, hemY - g.hh * 0.1f - wave * 0.5f},
                      {g.cx - g.hw * 0.45f, hemY + g.hh * 0.1f},
                      {g.cx - g.hw * 0.8f, hemY - g.hh * 0.05f}},
                     b);
        } else if (kind == "wisp" || kind == "flame") {
            // The trailing corner swings from 0.65 hw on frame 1 to 0.85 hw on frame 2. The left
            // side stops 0.35 hh below the shoulders, which leaves a tail instead of a hem.
            l.shaded({{headX - hr * 0.6f, shoulderY},
                      {headX + hr * 0.7f, shoulderY},
                      {g.cx + g.hw * 0.55f, hemY - g.hh * 0.2f},
                      {g.cx + g.hw * (0.75f + 0.1f * wave), hemY},
                      {g.cx + g.hw * 0.15f, hemY - g.hh * 0.25f},
                      {headX - hr * 0.5f, shoulderY + g.hh * 0.35f}},
                     b);
        } else {
            // The two inner hem corners swap heights: on frame 1 the right one is 1.5 units above
            // the hem and the left 0.5, on frame 2 the reverse.
            l.shaded({{headX - hr * 0.55f, shoulderY},
                      {headX + hr * 0.65f, shoulderY},
                      {g.cx + g.hw * 0.5f, hemY},
                      {g.cx + g.hw * 0.25f, hemY - 1 + wave * 0.5f},
                      {g.cx, hemY},
                      {g.cx - g.hw * 0.25f, hemY - 1 - wave * 0.5f},
                      {g.cx - g.hw * 0.5f, hemY}},
                     b);
        }
    });
    part(s, skin[0], [&](Sculpt& l) {
        // The hands use wave with opposite signs, so one rises as the other sinks: 0.27 and 0.17
        // hh below the shoulders on frame 1, exchanged on frame 2.
        l.ball(headX - hr * 0.85f, shoulderY + g.hh * (0.22f - 0.05f * wave), hr * 0.28f, hr * 0.35f, skin);
        l.ball(headX + hr * 1.0f, shoulderY + g.hh * (0.22f + 0.05f * wave), hr * 0.28f, hr * 0.35f, skin);
    });
    part(s, skin[0], [&](Sculpt& l) { l.ball(headX, headY, hr, hr, skin); });
    // Fringe, hood or leaves over the forehead.
    if (kind == "snow") {
        part(s, ctx.ramp("ice")[1], [&](Sculpt& l) {
            // The outline runs down both cheeks and returns across the forehead at -0.35 hr, so
            // the hood frames the face and leaves the eyes free.
            l.shaded({{headX - hr * 1.15f, headY + hr * 0.3f},
                      {headX - hr * 0.9f, headY - hr * 0.9f},
                      {headX + hr * 0.3f, headY - hr * 1.3f},
                      {headX + hr * 1.2f, headY - hr * 0.6f},
                      {headX + hr * 1.15f, headY + hr * 0.4f},
                      {headX + hr * 0.7f, headY - hr * 0.35f},
                      {headX - hr * 0.7f, headY - hr * 0.35f}},
                     ctx.ramp("ice"));
        });
    } else {
        part(s, hair[0], [&](Sculpt& l) {
            // The lower edge stays at or above -0.1 hr, and the eyes sit at +0.15 hr, so the
            // fringe does not cover their centres.
            l.shaded({{headX - hr * 1.0f, headY - hr * 0.1f},
                      {headX - hr * 0.7f, headY - hr * 0.95f},
                      {headX + hr * 0.6f, headY - hr * 1.05f},
                      {headX + hr * 1.05f, headY - hr * 0.2f},
                      {headX + hr * 0.3f, headY - hr * 0.45f},
                      {headX - hr * 0.3f, headY - hr * 0.3f}},
                     hair);
        });
    }
    if (kind == "dryad")
        part(s, ctx.ramp("green")[0], [&](Sculpt& l) {
            // The three leaves fan out: their bases are centred at -0.7, 0 and 0.7 hr but their
            // tips lie at -1, 0 and 1 hr.
            for (int i = -1; i <= 1; ++i)
                l.shaded({{headX + i * hr * 0.7f - hr * 0.3f, headY - hr * 0.7f},
                          {headX + i * hr * 1.0f, headY - hr * 1.7f},
                          {headX + i * hr * 0.7f + hr * 0.3f, headY - hr * 0.7f}},
                         ctx.ramp("green"));
        });
    if (kind == "angel") {
        const Rgba halo = ctx.color("yellow4");
        // At 1.45 hr the halo clears the hair, which ends at about 1.05 hr.
        s.stroke(headX - hr * 0.7f, headY - hr * 1.45f, headX + hr * 0.7f, headY - hr * 1.45f,
                 std::max(1.0f, hr * 0.2f), halo);
    }
    const float es = std::max(1.0f, hr * 0.24f);
    // An eye setting of 1 is replaced by 0 and the others pass unchanged, so a spirit is never
    // drawn with 1.
    eye(s, headX - hr * 0.42f, headY + hr * 0.15f, es, L.eyes == 1 ? 0 : L.eyes, ctx);
    eye(s, headX + hr * 0.22f, headY + hr * 0.15f, es, L.eyes == 1 ? 0 : L.eyes, ctx);
    s.dot(headX - hr * 0.12f, headY + hr * 0.6f, ctx.ramp("red")[2]);
    regalia(s, g, headX, headY - hr, L, ctx);
    s.oy = 0;
}

}  // namespace artgen::monster
