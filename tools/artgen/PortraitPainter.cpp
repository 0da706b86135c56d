// Speaker portraits (bust, for the script overlay), their faces alone (header, heroine messages)
// and small full-body figures, all from the same look of speakers.txt.
#include <algorithm>
#include <cmath>
#include <string>

#include "ArtContext.h"
#include "Sculpt.h"
#include "Speakers.h"

namespace artgen {

namespace {

// The order is part of the recipe format: expressionOf casts a number from 0 to 5 straight to this
// enum. A new expression goes at the end, and the 6 in expressionOf grows with it.
enum Expression { calm, smiling, surprised, angry, sad, determined };

// The ramps are borrowed by address from the ArtContext, so a Look must not outlive it, and
// copying one copies only the pointers and the two strings.
struct Look {
    const Ramp *skin, *hair, *eyes, *outfit, *trim;
    std::string style, extra;
};

// A speaker without a setting gets the fallback named here. The extra has none and stays empty,
// which matches no branch below; being a single word, it gives each speaker one extra at most.
Look lookOf(const ArtContext& ctx, const std::string& speaker) {
    const Params p = speakerLook(ctx.artDir, speaker);
    return {&ctx.ramp(p.get("skin", "skin")),
            &ctx.ramp(p.get("hair", "brown")),
            &ctx.ramp(p.get("eyes", "blue")),
            &ctx.ramp(p.get("outfit", "blue")),
            &ctx.ramp(p.get("trim", "gold")),
            p.get("style", "spiky"),
            p.get("extra")};
}

// Eyes, brows and mouth in portrait units, head centred at (hx, hy).
void face(Sculpt& s, float hx, float hy, const Look& L, Expression e, const ArtContext& ctx) {
    const Rgba ink = ctx.color("ink"), white = ctx.color("white");
    const float ey = hy + 4;
    // This branch returns early, so a shade gets no brows, nose dot or blush, and a mouth only
    // when angry or surprised.
    if (L.extra == "shade") {
        // A shadow's face: no features but two glowing eyes, narrowed when angry, wide when surprised.
        const float open = e == surprised                  ? 4.5f
                           : e == angry || e == determined ? 1.6f
                           : e == sad                      ? 2.2f
                                                           : 3.0f;
        for (int side = -1; side <= 1; side += 2) {
            const float ex = hx + side * 10.0f;
            s.oval(ex, ey, 5.5f, open + 1.5f, (*L.eyes)[1].withAlpha(160));
            s.oval(ex, ey, 4.0f, open, (*L.eyes)[3]);
            // The floor keeps the bright core visible in narrowed eyes: angry gives 1.6 - 1.5 =
            // 0.1, which is raised to 0.8.
            s.oval(ex, ey, 2.0f, std::max(0.8f, open - 1.5f), white);
        }
        if (e == angry || e == surprised) s.oval(hx, hy + 16, 4, e == surprised ? 3.0f : 1.5f, ink);
        return;
    }
    for (int side = -1; side <= 1; side += 2) {
        const float ex = hx + side * 10.5f;
        if (e == smiling) {
            s.stroke(ex - 4, ey + 1, ex, ey - 2.5f, 1.6f, ink);
            s.stroke(ex, ey - 2.5f, ex + 4, ey + 1, 1.6f, ink);
        } else {
            // Scales only the heights, so the eyes keep their width. Surprised turns the white's
            // 5.6 into 6.44. Calm, angry and determined share 1.0 and differ by brows and mouth.
            const float open = e == surprised ? 1.15f : e == sad ? 0.85f : 1.0f;
            s.oval(ex, ey, 4.6f, 5.6f * open, white);
            s.oval(ex - 0.4f, ey + 0.8f, 3.4f, 4.6f * open, (*L.eyes)[2]);
            s.oval(ex - 0.4f, ey + 1.8f, 2.6f, 3.0f * open, (*L.eyes)[1]);
            s.oval(ex - 0.4f, ey + 1.2f, 1.5f, 2.2f * open, ink);
            s.oval(ex - 1.8f, ey - 1.6f, 1.1f, 1.2f, white);
            s.dot(ex + 1.2f, ey + 3.0f, (*L.eyes)[4]);
            // The upper lid moves with the opening, so it stays on the edge of the white; the
            // short stroke after it is the lash at the outer corner, which side mirrors.
            s.stroke(ex - 5, ey - 5.0f * open, ex + 5, ey - 5.6f * open, 1.8f, ink);
            s.stroke(ex + side * 4.5f, ey - 5.3f * open, ex + side * 6, ey - 3.8f * open, 1.2f, ink);
        }
        // Brows: raised when surprised, drawn down towards the nose when angry or determined.
        const float inner = e == angry || e == determined ? 2.5f : e == sad ? -2.5f : e == surprised ? -2 : 0;
        const float by = ey - (e == surprised ? 11 : 9);
        // The first end is the one by the nose, as side is subtracted there. y grows downwards, so
        // angry puts it at by + 2.5 against by - 0.5 outside, a slope towards the nose, while sad
        // lifts it to by - 2.5.
        s.stroke(ex - side * 4.5f, by + inner, ex + side * 4.5f, by - 0.5f, 1.6f, (*L.hair)[0]);
    }
    s.dot(hx - 0.5f, hy + 10, (*L.skin)[1]);
    const float my = hy + 15.5f;
    switch (e) {
        case smiling:
            s.poly({{hx - 4.5f, my - 1}, {hx + 4.5f, my - 1}, {hx + 2, my + 2.5f}, {hx - 2, my + 2.5f}},
                   ctx.ramp("red")[1]);
            s.stroke(hx - 4.5f, my - 1, hx + 4.5f, my - 1, 1.0f, ink);
            break;
        case surprised:
            s.oval(hx, my + 0.5f, 2.2f, 2.8f, ink);
            s.oval(hx, my + 1.2f, 1.2f, 1.3f, ctx.ramp("red")[2]);
            break;
        case angry:
            s.stroke(hx - 4, my + 1, hx + 4, my + 1, 1.4f, ink);
            s.stroke(hx - 4, my + 1, hx - 5, my + 2.5f, 1.0f, ink);
            s.stroke(hx + 4, my + 1, hx + 5, my + 2.5f, 1.0f, ink);
            break;
        case sad:
            s.stroke(hx - 3.5f, my + 1.5f, hx, my, 1.2f, ink);
            s.stroke(hx, my, hx + 3.5f, my + 1.5f, 1.2f, ink);
            break;
        case determined:
            s.stroke(hx - 3.5f, my, hx + 3, my - 1, 1.3f, ink);
            break;
        default:
            s.stroke(hx - 2.5f, my, hx + 2.5f, my, 1.3f, ink);
    }
    // The blush lies at the height of the cheeks, outside the mouth, and is slightly transparent
    // so the skin shows through.
    if (e == smiling || e == surprised || e == sad) {
        s.oval(hx - 13, hy + 11, 3.2f, 1.6f, ctx.ramp("pink")[3].withAlpha(200));
        s.oval(hx + 13, hy + 11, 3.2f, 1.6f, ctx.ramp("pink")[3].withAlpha(200));
    }
}

// Draws what lies behind the head. It has to run before the shoulders, ears and face, which then
// cover its middle and leave only the outer parts in sight.
void hairBack(Sculpt& s, float hx, float hy, const Look& L) {
    const Ramp& h = *L.hair;
    // With the head at y 50, long hair falls to 112 of the bust's 120 units, while a bob ends at
    // 77, level with the chin.
    if (L.style == "long")
        s.shaded({{hx - 25, hy - 8},
                  {hx + 25, hy - 8},
                  {hx + 29, hy + 56},
                  {hx + 18, hy + 62},
                  {hx - 18, hy + 62},
                  {hx - 29, hy + 56}},
                 h);
    else if (L.style == "bob")
        s.shaded({{hx - 26, hy - 6},
                  {hx + 26, hy - 6},
                  {hx + 27, hy + 24},
                  {hx + 16, hy + 27},
                  {hx - 16, hy + 27},
                  {hx - 27, hy + 24}},
                 h);
    // The hood takes the place of the ball of hair, hence the return; it uses the outfit's ramp,
    // so it matches the clothes.
    if (L.style == "hood") {
        s.shaded({{hx - 30, hy + 4},
                  {hx - 26, hy - 24},
                  {hx, hy - 36},
                  {hx + 26, hy - 24},
                  {hx + 30, hy + 4},
                  {hx + 34, hy + 44},
                  {hx - 34, hy + 44}},
                 *L.outfit);
        return;
    }
    // At 26 x 25 the ball is larger than the skull's 22, which leaves a rim of hair around the
    // head once the face is drawn.
    if (L.style != "bald") s.ball(hx, hy - 6, 26, 25, h);
    // Each pair is the tip of a spike. Its 14 unit wide base sits at 45% of the tip's sideways
    // offset, so the spikes fan out: a tip at 30 has its base from 6.5 to 20.5.
    if (L.style == "spiky")
        for (auto [dx, dy] : {std::pair{-22.0f, -20.0f},
                              {-8.0f, -33.0f},
                              {9.0f, -34.0f},
                              {24.0f, -22.0f},
                              {30.0f, -6.0f},
                              {-29.0f, -5.0f}})
            s.shaded({{hx + dx * 0.45f - 7, hy - 10}, {hx + dx, hy + dy}, {hx + dx * 0.45f + 7, hy - 12}}, h);
    if (L.style == "swept")
        s.shaded({{hx - 24, hy - 18}, {hx + 10, hy - 34}, {hx + 34, hy - 16}, {hx + 30, hy + 8}}, h);
}

// Draws the hair that falls over the face, so it runs after face(). Bald, swept and hood are
// complete in their own branch and return; spiky, long, bob and any unknown style share the crown,
// fringe and side locks below.
void hairFront(Sculpt& s, float hx, float hy, const Look& L) {
    const Ramp& h = *L.hair;
    if (L.style == "bald") {
        s.shaded({{hx - 24, hy - 2}, {hx - 20, hy - 10}, {hx - 16, hy + 4}}, h);
        s.shaded({{hx + 24, hy - 2}, {hx + 20, hy - 10}, {hx + 16, hy + 4}}, h);
        return;
    }
    if (L.style == "swept") {
        s.shaded({{hx - 23, hy - 4},
                  {hx - 18, hy - 22},
                  {hx + 20, hy - 24},
                  {hx + 6, hy - 14},
                  {hx - 6, hy - 6},
                  {hx - 16, hy + 2}},
                 h);
        return;
    }
    if (L.style == "hood") {
        // The hood's rim over the forehead, dark locks under it.
        s.shaded({{hx - 23, hy - 6},
                  {hx - 10, hy - 14},
                  {hx + 8, hy - 15},
                  {hx + 23, hy - 6},
                  {hx + 25, hy - 20},
                  {hx, hy - 31},
                  {hx - 25, hy - 20}},
                 *L.outfit);
        s.shaded({{hx - 18, hy - 12}, {hx + 18, hy - 12}, {hx + 8, hy - 2}, {hx, hy - 8}, {hx - 8, hy - 2}},
                 h);
        return;
    }
    // The crown of the head: the upper part of a ball, so the hair follows the skull.
    Sculpt crown(s.img.width(), s.img.height(), s.k);
    // With the same size, scale and offset as the target, the scratch canvas can be drawn back at
    // (0, 0) and land exactly in place.
    crown.ox = s.ox, crown.oy = s.oy;
    crown.ball(hx, hy - 6, 24.5f, 22, h);
    // The ball reaches down to hy + 16, over the eyes, so everything from hy - 14 down is cleared.
    // Doing this on a separate canvas leaves the face already drawn in s untouched.
    crown.img.fillRect({0, static_cast<int>(crown.Y(hy - 14)), crown.img.width(), crown.img.height()},
                       Rgba{});
    s.img.draw(crown.img, 0, 0);
    // A band of shine across the crown.
    for (int i = -3; i <= 3; ++i) {
        const float x0 = hx + i * 4.5f - 2, x1 = x0 + 3;
        // The dashes form an arch that follows the skull: the middle one is at hy - 25, the
        // outermost at hy - 22.3.
        const float y = hy - 25 + std::abs(i) * 0.9f;
        s.stroke(x0, y, x1, y - 0.5f, 1.2f, h[4]);
    }
    // Fringe: a row of locks over the forehead.
    const int locks = L.style == "spiky" ? 5 : 6;
    for (int i = 0; i < locks; ++i) {
        // The locks share 46 units, 9.2 each for five or about 7.7 for six. Each is drawn 2 units
        // wider on both sides, so no forehead shows between their roots.
        const float x0 = hx - 23 + i * 46.0f / locks, x1 = x0 + 46.0f / locks;
        // A fixed uneven pattern instead of random numbers, so a speaker looks the same in every
        // picture: (i * 7) % 5 gives 0, 2, 4, 1, 3, 0, and the tips end between hy - 2 and hy + 2,
        // or 2 higher when spiky.
        const float tip = hy - 2 + ((i * 7) % 5) - (L.style == "spiky" ? 2 : 0);
        s.shaded({{x0 - 2, hy - 16}, {x1 + 2, hy - 16}, {(x0 + x1) / 2 + 2, tip}}, h);
    }
    // Strands down the long hair.
    if (L.style == "long")
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 2; ++k) {
                const float x = hx + side * (27.0f - k * 4);
                s.stroke(x, hy + 4, x + side * 1.5f, hy + 50 - k * 8, 1.0f, h[1]);
            }
    // Side locks beside the face.
    s.shaded({{hx - 25, hy - 14}, {hx - 19, hy - 12}, {hx - 21, hy + 18}, {hx - 26, hy + 12}}, h);
    s.shaded({{hx + 25, hy - 14}, {hx + 19, hy - 12}, {hx + 21, hy + 18}, {hx + 26, hy + 12}}, h);
}

// Draws the one extra of the look on the head. bust() may call it twice on the same canvas, so it
// must give the same result each time. "shade" is handled in face() and the fairy's wings and ears
// in bust().
void extras(Sculpt& s, float hx, float hy, const Look& L, const ArtContext& ctx) {
    const Ramp& t = *L.trim;
    if (L.extra == "headband") {
        s.shaded({{hx - 24, hy - 15}, {hx + 24, hy - 15}, {hx + 24, hy - 10}, {hx - 24, hy - 10}}, t);
        s.shaded({{hx + 22, hy - 14}, {hx + 36, hy - 6}, {hx + 33, hy}, {hx + 22, hy - 9}}, t);
    } else if (L.extra == "ribbon") {
        s.shaded({{hx + 14, hy - 24}, {hx + 28, hy - 32}, {hx + 27, hy - 16}}, t);
        s.shaded({{hx + 14, hy - 24}, {hx + 2, hy - 33}, {hx + 4, hy - 17}}, t);
        s.ball(hx + 14, hy - 24, 3.5f, 3.5f, t);
    } else if (L.extra == "tiara") {
        s.shaded({{hx - 14, hy - 18},
                  {hx - 10, hy - 27},
                  {hx - 4, hy - 21},
                  {hx, hy - 31},
                  {hx + 4, hy - 21},
                  {hx + 10, hy - 27},
                  {hx + 14, hy - 18}},
                 t);
        s.ball(hx, hy - 22, 2.5f, 2.5f, ctx.ramp("blue"));
    } else if (L.extra == "fairy") {
        s.ball(hx + 20, hy - 20, 4, 4, ctx.ramp("yellow"));
        s.ball(hx + 20, hy - 20, 1.8f, 1.8f, ctx.ramp("orange"));
    } else if (L.extra == "beard") {
        s.shaded(
            {{hx - 19, hy + 6}, {hx + 19, hy + 6}, {hx + 15, hy + 30}, {hx, hy + 40}, {hx - 15, hy + 30}},
            *L.hair);
        // The beard has just covered the mouth that face() drew, so this fixed one replaces it; a
        // bearded speaker shows expressions by eyes and brows alone.
        s.shaded({{hx - 8, hy + 12}, {hx + 8, hy + 12}, {hx + 6, hy + 15}, {hx - 6, hy + 15}},
                 ctx.ramp("red"));
    } else if (L.extra == "shrine") {
        // A shrine maiden's hair ornament: a red bow with gold bells on the side.
        s.shaded({{hx + 17, hy - 20}, {hx + 29, hy - 28}, {hx + 28, hy - 12}}, t);
        s.shaded({{hx + 17, hy - 20}, {hx + 7, hy - 29}, {hx + 8, hy - 13}}, t);
        s.ball(hx + 17, hy - 20, 3, 3, ctx.ramp("gold"));
        s.ball(hx + 22, hy - 10, 2, 2, ctx.ramp("gold"));
    } else if (L.extra == "scar") {
        s.stroke(hx + 8, hy + 1, hx + 15, hy + 12, 1.2f, (*L.skin)[1]);
    }
}

// The whole bust in 90 x 120 portrait units.
void bust(Sculpt& s, const Look& L, Expression e, const ArtContext& ctx) {
    // The head's centre, halfway across the 90 units. The chin is then at 78, where the neck
    // starts, and the head views below depend on these numbers.
    const float hx = 45, hy = 50;
    const Rgba ink = ctx.color("ink");
    if (L.extra == "fairy")
        for (int side = -1; side <= 1; side += 2)
            s.shaded({{hx + side * 18.0f, 92},
                      {hx + side * 44.0f, 62},
                      {hx + side * 46.0f, 86},
                      {hx + side * 30.0f, 104}},
                     ctx.ramp("ice"));
    hairBack(s, hx, hy, L);
    // Shoulders and collar.
    s.shaded({{hx - 36, 120}, {hx - 32, 98}, {hx - 12, 86}, {hx + 12, 86}, {hx + 32, 98}, {hx + 36, 120}},
             *L.outfit);
    s.shaded({{hx - 12, 86}, {hx + 12, 86}, {hx + 6, 100}, {hx, 104}, {hx - 6, 100}}, *L.trim);
    s.poly({{hx - 6, 78}, {hx + 6, 78}, {hx + 5, 90}, {hx, 94}, {hx - 5, 90}}, (*L.skin)[2]);
    if (L.extra == "shrine")
        s.shaded({{hx - 35, 112}, {hx + 35, 112}, {hx + 36, 120}, {hx - 36, 120}}, *L.trim);
    // Ears, then the face.
    const bool pointed = L.extra == "fairy";
    // The ears come before the head, which covers their inner half.
    for (int side = -1; side <= 1; side += 2) {
        if (pointed)
            s.shaded({{hx + side * 20.0f, hy + 2}, {hx + side * 34.0f, hy - 8}, {hx + side * 21.0f, hy + 10}},
                     *L.skin);
        else
            s.ball(hx + side * 22.0f, hy + 6, 4, 6, *L.skin);
    }
    s.shaded({{hx - 22, hy},
              {hx + 22, hy},
              {hx + 20, hy + 16},
              {hx + 9, hy + 26},
              {hx, hy + 28},
              {hx - 9, hy + 26},
              {hx - 20, hy + 16}},
             *L.skin);
    s.ball(hx, hy - 2, 22, 22, *L.skin, 3);
    // A flat patch over the seam between the jaw and the ball above it. It lies about one unit
    // inside the jaw, so the jaw's shaded edge stays visible.
    s.poly({{hx - 21, hy + 2},
            {hx + 21, hy + 2},
            {hx + 19, hy + 16},
            {hx + 9, hy + 25},
            {hx, hy + 27},
            {hx - 9, hy + 25},
            {hx - 19, hy + 16}},
           (*L.skin)[3]);
    face(s, hx, hy, L, e, ctx);
    extras(s, hx, hy, L, ctx);
    hairFront(s, hx, hy, L);
    // hairFront has just covered part of these ornaments, so they are drawn again on top. Beard,
    // scar and the fairy's ornament are drawn once, and locks may fall over them.
    if (L.extra == "tiara" || L.extra == "ribbon" || L.extra == "headband" || L.extra == "shrine")
        extras(s, hx, hy, L, ctx);
    // The outline comes last, when the silhouette is complete.
    draw::outline(s.img, ink);
}

// Reads the digits and skips all other characters, then wraps: "00" or no digits give calm, "07"
// gives 7 % 6 = 1, smiling.
Expression expressionOf(const std::string& suffix) {
    int n = 0;
    for (char c : suffix)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return static_cast<Expression>(n % 6);
}

// Bust of a speaker; "view=face" frames the head alone.
Image portraitPainter(const RegionSpec& r, const ArtContext& ctx) {
    const Look L = lookOf(ctx, r.params.get("speaker"));
    const Expression e = expressionOf(r.params.get("face", "00"));
    if (r.params.get("view") == "face") {
        Sculpt s(r.width, r.height, r.width / 66.0f);
        // The frame is 66 units wide starting at 12, so its middle is 12 + 33 = 45, the head's
        // centre. A square picture shows the rows from 16 to 82, just past the chin.
        s.ox = -12, s.oy = -16 - (66.0f * r.height / r.width - 66) / 2;
        bust(s, L, e, ctx);
        return s.img;
    }
    // The scale comes from the width alone, so the whole bust fits when the region is 3:4, such as
    // 180 x 240 at scale 2.
    Sculpt s(r.width, r.height, r.width / 90.0f);
    bust(s, L, e, ctx);
    return s.img;
}

// Small full-body figure (48 x 64 units): big head, short body; a fairy floats on wings.
Image chibiPainter(const RegionSpec& r, const ArtContext& ctx) {
    const Look L = lookOf(ctx, r.params.get("speaker"));
    const bool fairy = L.extra == "fairy";
    Sculpt s(r.width, r.height, r.width / 48.0f);
    const float lift = fairy ? -6.0f : 0.0f;
    s.oy = lift;
    const Rgba ink = ctx.color("ink");
    if (fairy)
        for (int side = -1; side <= 1; side += 2)
            s.shaded({{24 + side * 4.0f, 38},
                      {24 + side * 22.0f, 24},
                      {24 + side * 21.0f, 40},
                      {24 + side * 10.0f, 46}},
                     ctx.ramp("ice"));
    // Legs and shoes.
    s.shaded({{18, 52}, {22.5f, 52}, {22, 62}, {18, 62}}, *L.skin);
    s.shaded({{25.5f, 52}, {30, 52}, {30, 62}, {26, 62}}, *L.skin);
    s.ball(19.5f, 62, 3.5f, 2, *L.trim);
    s.ball(28.5f, 62, 3.5f, 2, *L.trim);
    // Dress or tunic.
    s.shaded({{17, 34}, {31, 34}, {36, 54}, {12, 54}}, *L.outfit);
    s.shaded({{21, 34}, {27, 34}, {24, 40}}, *L.trim);
    s.ball(12.5f, 42, 2.8f, 6, *L.outfit);
    s.ball(35.5f, 42, 2.8f, 6, *L.outfit);
    s.ball(12.5f, 48, 2.2f, 2.2f, *L.skin);
    s.ball(35.5f, 48, 2.2f, 2.2f, *L.skin);
    // Head as the bust's head, scaled into the figure.
    Sculpt head(r.width, r.height, s.k * 0.52f);
    // Offsets count in the head's own units, so the lift is divided by its scale to move as far as
    // the body. Without a lift the centre lands at about (45 + 1) * 0.52 = 23.9 across and (50 -
    // 3.85) * 0.52 = 24 down.
    head.ox = 1, head.oy = (lift - 2) / 0.52f;
    Look small = L;
    // The figure is calm whatever "face" says.
    bust(head, small, calm, ctx);
    // Keep the head only (the bust's shoulders would cover the body).
    Image cut(r.width, r.height);
    // Row 80 lies just under the chin at 78. The crop below keeps at least one row even in a tiny
    // picture.
    const int neck = static_cast<int>(head.Y(80));
    cut.copy(head.img.crop({0, 0, r.width, std::max(1, neck)}), 0, 0);
    // The body gets its outline before the head goes on top. The head was outlined inside bust(),
    // before the cut, so no dark line runs along the cut at the neck.
    draw::outline(s.img, ink);
    s.img.draw(cut, 0, 0);
    return s.img;
}

}  // namespace

// These keys are the painter words of the recipes. profilePainter also looks up "portrait" by
// name, so renaming it breaks that button.
void addPortraitPainters(PainterRegistry& r) {
    r["portrait"] = portraitPainter;
    r["chibi"] = chibiPainter;
}

}  // namespace artgen
