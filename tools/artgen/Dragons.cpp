// Dragons: a scaled body on strong hind legs, a long neck, a horned wedge of a head, membrane wings
// with finger bones and a tail that ends in a spade. The options choose the stance (standing on all
// fours, rearing up, crouching low), the legs (a wyvern stands on two), the wings, the horns and the
// back (spikes or rocky plates).
#include <algorithm>
#include <cmath>

#include "MonsterKit.h"

namespace artgen::monster {

namespace {

// A position in figure coordinates; it has to go through the sculpt's X and Y before it is drawn
// straight into the image.
struct Pt {
    float x, y;
};

Pt lerp(Pt a, Pt b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A membrane wing from the shoulder: the arm up to the wrist, three fingers spread from it and the
// skin between them hanging in scallops (ragged when torn).
void batWing(Sculpt& s, Pt shoulder, Pt wrist, const Pt (&tips)[3], const Ramp& skin, const Ramp& bone,
             bool torn) {
    part(s, bone[0], [&](Sculpt& l) {
        std::vector<draw::Point> pts{{l.X(shoulder.x), l.Y(shoulder.y)}, {l.X(wrist.x), l.Y(wrist.y)}};
        for (int i = 0; i < 3; ++i) {
            pts.push_back({l.X(tips[i].x), l.Y(tips[i].y)});
            // The last finger's skin runs back to the shoulder, which closes the outline.
            const Pt next = i < 2 ? tips[i + 1] : shoulder;
            // The skin sags towards the wrist between two fingers.
            const Pt mid = lerp(lerp(tips[i], next, 0.5f), wrist, torn ? 0.45f : 0.28f);
            pts.push_back({l.X(mid.x), l.Y(mid.y)});
            if (torn) {
                const Pt tear = lerp(lerp(tips[i], next, 0.25f), wrist, 0.12f);
                // The sag point was pushed just before, so inserting ahead of it puts the tear
                // between fingertip and sag and keeps the outline in order.
                pts.insert(pts.end() - 1, {l.X(tear.x), l.Y(tear.y)});
            }
        }
        draw::shadedPolygon(l.img, pts, skin);
        // Bones come after the skin, which would otherwise paint over them.
        for (const Pt& t : tips) l.stroke(wrist.x, wrist.y, t.x, t.y, 1, bone[1]);
        l.stroke(shoulder.x, shoulder.y, wrist.x, wrist.y, 1.5f, bone[2]);
    });
}

}  // namespace

// Paints from back to front, so the order of the blocks decides what covers what: wings, tail, far
// legs, body, near legs, neck, horns, head. The parts hang off hip, chest and head, so a stance
// only has to move these three points. The head is on the left, and "back" means larger x.
void dragon(Sculpt& s, const Geo& g, const Look& L, int frame, const Params& o, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const Ramp& a = *L.accent;
    const Ramp& belly = *L.belly;
    const Rgba ink = ctx.color("ink");
    // Values that no branch tests fall through to a default: an unknown stance stands, and unknown
    // wings are drawn as whole bat wings.
    const std::string stance = o.get("stance", "stand"), wings = o.get("wings", "bat"),
                      hornKind = o.get("horns", "back");
    const bool wyvern = o.getInt("legs", 4) == 2;
    const float lift = frame == 2 ? g.hh * 0.18f : 0.0f;
    // Key points of the pose: hip, chest, head.
    Pt hip{g.cx + g.hw * 0.3f, g.fy - g.hh * 0.5f}, chest{g.cx - g.hw * 0.2f, g.fy - g.hh * 0.62f},
        head{g.cx - g.hw * 0.58f, g.fy - g.hh * 1.3f};
    // Heights are measured up from the feet. With fy 60 and hh 20 the head is at y 34 standing, 29
    // rearing and 45.6 crouching.
    if (stance == "rear") {
        hip = {g.cx + g.hw * 0.2f, g.fy - g.hh * 0.5f};
        chest = {g.cx - g.hw * 0.1f, g.fy - g.hh * 1.0f};
        head = {g.cx - g.hw * 0.5f, g.fy - g.hh * 1.55f};
    } else if (stance == "crouch") {
        hip = {g.cx + g.hw * 0.35f, g.fy - g.hh * 0.42f};
        chest = {g.cx - g.hw * 0.2f, g.fy - g.hh * 0.4f};
        head = {g.cx - g.hw * 0.72f, g.fy - g.hh * 0.72f};
    }
    // Comes after the choice of stance, so the second frame raises the head in each of them.
    head.y -= frame == 2 ? g.hh * 0.04f : 0.0f;
    const float bodyR = g.hh * (stance == "crouch" ? 0.26f : 0.3f), hr = g.hh * 0.2f;
    const float legW = g.hw * 0.13f;

    // Wings behind (the far one first, higher and smaller), each spreading up and back.
    auto wingAt = [&](Pt shoulder, float scale, float raise) {
        // A raise moves the wrist in full, the first fingertip by 0.7 of it and the other two not
        // at all, so the membrane stretches as the wing beats. A raise of 3.6 lifts the wrist 3.6
        // and that tip about 2.5.
        const Pt wrist{shoulder.x + g.hw * 0.3f * scale, shoulder.y - g.hh * 0.85f * scale - raise};
        const Pt tips[3] = {
            {shoulder.x + g.hw * 1.05f * scale, wrist.y + g.hh * 0.15f * scale + raise * 0.3f},
            {shoulder.x + g.hw * 1.1f * scale, shoulder.y - g.hh * 0.2f * scale},
            {shoulder.x + g.hw * 0.6f * scale, shoulder.y + g.hh * 0.12f * scale}};
        if (wings == "feather")
            wing(s, shoulder.x, shoulder.y, g.hh * 0.95f * scale, raise, a, true);
        else
            batWing(s, shoulder, wrist, tips, a, b, wings == "tatter");
    };
    const Pt shoulder{chest.x + g.hw * 0.15f, chest.y - bodyR * 0.7f};
    if (wings != "none") {
        wingAt({shoulder.x - g.hw * 0.12f, shoulder.y - g.hh * 0.05f}, 0.85f, lift);
        // The second wing sits at the hip, smaller and with half the beat.
        if (wings == "double") wingAt({hip.x - g.hw * 0.1f, hip.y - bodyR * 0.5f}, 0.7f, lift * 0.5f);
    }

    // Tail: from the hip along the ground, curling up at its spade.
    const int tailSegments = 9;
    // Here t runs from 0 at the hip to 1 at the tip. The sine pulls the tail towards the ground,
    // most strongly near t 0.7, and the squared term lifts its end. Standing on frame 1 with hh
    // 20, the tip drops 6.1 and rises 7, ending just above hip height. The second frame only adds
    // to the squared term, so the root stays still.
    auto tailAt = [&](float t) {
        return Pt{hip.x + g.hw * (0.15f + 0.55f * t),
                  hip.y + (g.fy - hip.y) * 0.75f * std::sin(t * 2.2f) -
                      t * t * g.hh * (0.35f + (frame == 2 ? 0.08f : 0.0f))};
    };
    part(s, b[0], [&](Sculpt& l) {
        for (int i = 0; i <= tailSegments; ++i) {
            const float t = static_cast<float>(i) / tailSegments;
            const Pt p = tailAt(t);
            // Ten balls taper from 0.7 of the body radius at the hip to 0.2 at the tip.
            l.ball(p.x, p.y, bodyR * (0.7f - 0.5f * t), bodyR * (0.7f - 0.5f * t), b);
        }
    });
    // Taken from the same curve, so the tail's end piece follows it on both frames.
    const Pt tip = tailAt(1.0f);
    part(s, a[0], [&](Sculpt& l) {
        const float r = bodyR * 0.45f;
        if (o.get("tail") == "bolt")
            l.shaded({{tip.x - r, tip.y},
                      {tip.x + r * 0.8f, tip.y - r * 1.6f},
                      {tip.x + r * 0.2f, tip.y - r * 0.5f},
                      {tip.x + r * 1.2f, tip.y - r * 0.9f},
                      {tip.x - r * 0.2f, tip.y + r * 0.5f}},
                     a);
        else
            l.shaded({{tip.x - r * 0.5f, tip.y + r * 0.2f},
                      {tip.x + r * 0.3f, tip.y - r * 1.4f},
                      {tip.x + r * 1.2f, tip.y + r * 0.1f},
                      {tip.x + r * 0.3f, tip.y + r * 0.6f}},
                     a);
    });

    // Legs: far ones first, then the body, then the near ones.
    const float step = frame == 2 ? 0.6f : 0.0f;
    // The step shifts only the foot, not hip or knee. Hind feet move right and fore feet left, so
    // the legs spread on the second frame. The dx sets the far leg apart from the near one.
    auto hindLeg = [&](Sculpt& l, float dx) {
        const Pt knee{hip.x + dx - g.hw * 0.12f, hip.y + g.hh * 0.18f};
        l.ball(hip.x + dx, hip.y + g.hh * 0.05f, g.hw * 0.2f, g.hh * 0.22f, b);
        l.shaded({{knee.x - legW, knee.y},
                  {knee.x + legW * 1.3f, knee.y - legW},
                  {knee.x + legW * 0.8f + step, g.fy - 0.5f},
                  {knee.x - legW * 1.2f + step, g.fy - 0.5f}},
                 b);
    };
    auto foreLeg = [&](Sculpt& l, float dx) {
        if (stance == "rear") {
            // Raised before the chest, claws forward.
            const Pt elbow{chest.x + dx, chest.y + bodyR * 0.5f};
            // The frame number itself drives the reach: the claws end 0.23 hh above the elbow on
            // frame 1 and 0.31 hh on frame 2.
            l.stroke(elbow.x, elbow.y, elbow.x - g.hw * 0.25f, elbow.y - g.hh * (0.15f + 0.08f * frame),
                     std::max(1.2f, legW * 1.4f), b[2]);
            return;
        }
        l.shaded({{chest.x + dx - legW, chest.y},
                  {chest.x + dx + legW, chest.y},
                  {chest.x + dx + legW * 0.7f - step, g.fy - 0.5f},
                  {chest.x + dx - legW * 1.2f - step, g.fy - 0.5f}},
                 b);
    };
    part(s, b[0], [&](Sculpt& l) {
        // The far legs stand further right than the near ones, so they still show beside them once
        // those are drawn.
        hindLeg(l, g.hw * 0.18f);
        if (!wyvern) foreLeg(l, g.hw * 0.14f);
    });
    part(s, b[0], [&](Sculpt& l) {
        for (int i = 0; i <= 4; ++i) {
            const Pt p = lerp(hip, chest, i / 4.0f);
            // The width shrinks by a tenth from hip to chest, while the height stays the same.
            l.ball(p.x, p.y, bodyR * (1.0f - 0.1f * i / 4.0f), bodyR * 0.95f, b);
        }
    });
    // Belly plates along the underside.
    for (int i = 0; i <= 3; ++i) {
        // The plates sit at 0.2, 0.42, 0.64 and 0.86 of the way to the chest. They must follow the
        // body, which would cover them, and the near legs may then overlap them.
        const Pt p = lerp(hip, chest, 0.2f + i * 0.22f);
        s.oval(p.x - bodyR * 0.1f, p.y + bodyR * 0.55f, bodyR * 0.42f, bodyR * 0.28f, belly[3]);
        s.stroke(p.x - bodyR * 0.45f, p.y + bodyR * 0.55f, p.x + bodyR * 0.3f, p.y + bodyR * 0.55f, 1,
                 belly[1]);
    }
    // Back: rocky plates glowing in the cracks, or a row of spikes.
    const bool plates = o.getInt("plates") != 0;
    for (int i = 0; i < 4; ++i) {
        const Pt p = lerp(hip, chest, 0.1f + i * 0.27f);
        // Plates are wider than spikes, but both peak about 1.4 body radii above the spine: 0.85 +
        // 0.5 * 1.1 against 0.85 + 0.35 * 1.6. Their base starts at 0.75, below the top of the
        // body balls, so they look rooted in it.
        const float r = bodyR * (plates ? 0.5f : 0.35f);
        part(s, plates ? ctx.ramp("grey")[0] : a[0], [&](Sculpt& l) {
            l.shaded({{p.x - r, p.y - bodyR * 0.75f},
                      {p.x + r * (plates ? 0.3f : 0.1f), p.y - bodyR * 0.85f - r * (plates ? 1.1f : 1.6f)},
                      {p.x + r, p.y - bodyR * 0.75f}},
                     plates ? ctx.ramp("grey") : a);
        });
        if (plates) s.dot(p.x, p.y - bodyR * 0.6f, ctx.ramp("orange")[4]);
    }
    part(s, b[0], [&](Sculpt& l) {
        hindLeg(l, 0);
        if (!wyvern) foreLeg(l, 0);
    });
    s.dot(hip.x - g.hw * 0.14f + step, g.fy - 1, ctx.color("white"));
    // This repeats the front corner of the near foot in foreLeg, so the two have to change
    // together. A wyvern or a rearing dragon has no forefoot on the ground to mark.
    if (!wyvern && stance != "rear") s.dot(chest.x - legW * 1.2f - step, g.fy - 1, ctx.color("white"));

    // Neck, from the chest up to the head.
    const Pt neckBase{chest.x - g.hw * 0.05f, chest.y - bodyR * 0.4f};
    part(s, b[0], [&](Sculpt& l) {
        for (int i = 0; i <= 5; ++i) {
            const float t = i / 5.0f;
            // The neck ends a little behind and below the head's centre, inside the skull that is
            // painted over it later.
            Pt p = lerp(neckBase, {head.x + hr * 0.6f, head.y + hr * 0.3f}, t);
            // The sine is zero at both ends, so the neck bows back by up to 0.1 hw in the middle
            // without leaving chest or head.
            p.x += std::sin(t * 3.14159f) * g.hw * 0.1f;
            l.ball(p.x, p.y, bodyR * (0.75f - 0.25f * t), bodyR * (0.75f - 0.25f * t), b);
        }
    });
    for (int i = 1; i <= 4; ++i) {
        const Pt p = lerp(neckBase, head, i / 5.0f);
        s.dot(p.x - bodyR * 0.35f, p.y + bodyR * 0.25f, belly[3]);
    }

    // Horns swept back from the crown of the head.
    auto horn = [&](float baseX, float length, float rise) {
        part(s, ctx.ramp("sand")[0], [&](Sculpt& l) {
            if (hornKind == "bolt")
                l.shaded({{baseX - hr * 0.3f, head.y - hr * 0.5f},
                          {baseX + length * 0.4f, head.y - hr * 0.5f - rise * 0.6f},
                          {baseX + length * 0.2f, head.y - hr * 0.5f - rise * 0.55f},
                          {baseX + length, head.y - hr * 0.5f - rise},
                          {baseX + hr * 0.3f, head.y - hr * 0.3f}},
                         ctx.ramp("yellow"));
            else
                l.shaded({{baseX - hr * 0.3f, head.y - hr * 0.55f},
                          {baseX + length, head.y - hr * 0.5f - rise},
                          {baseX + hr * 0.35f, head.y - hr * 0.15f}},
                         ctx.ramp("sand"));
        });
    };
    if (hornKind == "crown") {
        // From front to back the horns grow longer (1.2, 1.5, 1.8 hr) and flatter (1.6, 1.3, 1.0
        // hr), which fans them out.
        for (int i = 0; i < 3; ++i)
            horn(head.x - hr * 0.3f + i * hr * 0.45f, hr * (1.2f + 0.3f * i), hr * (1.6f - 0.3f * i));
    } else if (hornKind != "none") {
        // A "bolt" also comes here: it changes the shape and ramp inside horn, not the number of
        // horns.
        horn(head.x + hr * 0.1f, hr * 1.7f, hr * 1.1f);
        horn(head.x + hr * 0.5f, hr * 1.4f, hr * 0.7f);
    }
    // Head: a skull, a long snout, a jaw that opens on the second frame.
    const float gape = frame == 2 ? hr * 0.35f : 0.0f;
    // The jaw goes first, so that skull and snout cover its hinge. Only its front corners take the
    // gape, which makes it swing open instead of sliding down.
    part(s, b[0], [&](Sculpt& l) {
        l.shaded({{head.x - hr * 0.2f, head.y + hr * 0.3f},
                  {head.x - hr * 1.9f, head.y + hr * 0.45f + gape},
                  {head.x - hr * 1.6f, head.y + hr * 0.8f + gape},
                  {head.x + hr * 0.3f, head.y + hr * 0.85f}},
                 belly);
        l.ball(head.x, head.y, hr * 1.05f, hr * 0.95f, b);
        l.shaded({{head.x - hr * 0.3f, head.y - hr * 0.75f},
                  {head.x - hr * 2.1f, head.y - hr * 0.05f},
                  {head.x - hr * 2.0f, head.y + hr * 0.45f},
                  {head.x - hr * 0.2f, head.y + hr * 0.55f}},
                 b);
    });
    s.dot(head.x - hr * 1.85f, head.y + hr * 0.05f, ink);
    if (frame == 2) {
        // Breath of the attribute before the open mouth.
        const Ramp& breath = ctx.ramp(L.attr == 1   ? "orange"
                                      : L.attr == 2 ? "ice"
                                      : L.attr == 3 ? "green"
                                      : L.attr == 4 ? "yellow"
                                      : L.attr == 5 ? "purple"
                                                    : "yellow");
        // Centred 0.55 hr below the head's centre, between the snout's edge at 0.45 and the
        // dropped jaw at 0.8. An attribute outside 1 to 5 gets the same yellow as 4.
        s.ball(head.x - hr * 2.5f, head.y + hr * 0.55f, hr * 0.45f, hr * 0.3f, breath);
    }
    // The minimum of 1 keeps the eye visible on small sprites. The boss's red dot has to follow it
    // to show on top.
    eye(s, head.x - hr * 0.35f, head.y - hr * 0.15f, std::max(1.0f, hr * 0.3f), 1, ctx);
    if (L.boss) s.dot(head.x - hr * 0.5f, head.y - hr * 0.1f, ctx.ramp("red")[3]);
    // Comes last, so it lies over the head and horns.
    regalia(s, g, head.x, head.y - hr, L, ctx, o.getInt("crown", 0));
}

}  // namespace artgen::monster
