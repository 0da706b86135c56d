// Monsters are built from a handful of body plans; the code picks the plan (unless the monster's
// type names one) and the details, the attribute picks the colours. Frame 2 is the other half of
// a two-step idle bob; frame 0 is the book figure (frame 1's pose at a larger scale).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "ArtContext.h"
#include "CreatureSizes.h"
#include "Hash.h"
#include "Sculpt.h"

namespace artgen {

namespace {

struct Geo {
    float cx, cy, fx, fy, hw, hh;  // centre, foot, half width, half height (sprite pixels)
};

struct Look {
    const Ramp* body;
    const Ramp* accent;
    const Ramp* belly;
    int eyes;     // 0 round, 1 fierce, 2 sleepy
    int horns;    // 0 none, 1 one, 2 two
    int pattern;  // 0 plain, 1 spots, 2 stripes, 3 belly patch
    int rarity;
    uint32_t hash;
};

const Ramp& rampFor(const ArtContext& ctx, int attr, int variant, bool accent) {
    // Each attribute has a few colour pairs (body, accent); the code chooses among them.
    static const char* kPairs[7][3][2] = {
        {{"grey", "brown"}, {"brown", "sand"}, {"sand", "grey"}},         // none
        {{"red", "orange"}, {"orange", "yellow"}, {"red", "yellow"}},     // fire
        {{"blue", "ice"}, {"teal", "blue"}, {"ice", "blue"}},             // water
        {{"green", "brown"}, {"green", "yellow"}, {"teal", "green"}},     // tree
        {{"sand", "gold"}, {"yellow", "ice"}, {"ice", "gold"}},           // light
        {{"purple", "grey"}, {"navy", "purple"}, {"grey", "purple"}},     // dark
        {{"yellow", "navy"}, {"orange", "blue"}, {"yellow", "purple"}}};  // thunder
    const int a = attr >= 1 && attr <= 6 ? attr : 0;
    return ctx.ramp(kPairs[a][variant % 3][accent ? 1 : 0]);
}

// Draws one part on its own layer, outlined in its darkest shade, over what is there already.
void part(Sculpt& s, Rgba line, const std::function<void(Sculpt&)>& paint) {
    Sculpt layer(s.img.width(), s.img.height(), s.k);
    layer.ox = s.ox, layer.oy = s.oy;
    paint(layer);
    draw::outline(layer.img, line);
    s.img.draw(layer.img, 0, 0);
}

void eye(Sculpt& s, float x, float y, float size, int style, const ArtContext& ctx) {
    const Rgba ink = ctx.color("ink"), white = ctx.color("white");
    if (style == 2) {
        s.stroke(x - size, y, x + size, y, std::max(1.0f, size * 0.5f), ink);
        return;
    }
    s.oval(x, y, size, size * 1.25f, white);
    s.oval(x - size * 0.3f, y + size * 0.15f, size * 0.62f, size * 0.9f, ink);
    s.dot(x - size * 0.45f, y - size * 0.45f, white);
    if (style == 1)
        s.stroke(x - size * 1.2f, y - size * 1.5f, x + size * 1.1f, y - size * 0.8f,
                 std::max(1.0f, size * 0.45f), ink);
}

void horns(Sculpt& s, float x, float top, float size, int count, const Ramp& r) {
    for (int i = 0; i < count; ++i) {
        const float hx = count == 1 ? x : x + (i == 0 ? -size : size);
        part(s, r[0], [&](Sculpt& l) {
            l.shaded({{hx - size * 0.45f, top + size * 0.6f},
                      {hx + size * 0.45f, top + size * 0.6f},
                      {hx - size * 0.2f, top - size * 0.9f}},
                     r);
        });
    }
}

void crownAndGem(Sculpt& s, const Geo& g, float headX, float headTop, const Look& L, const ArtContext& ctx) {
    if (L.rarity >= 3) {
        s.oval(headX, headTop + g.hh * 0.28f, std::max(1.0f, g.hw * 0.09f), std::max(1.0f, g.hw * 0.09f),
               ctx.color("ink"));
        s.dot(headX, headTop + g.hh * 0.26f, ctx.ramp("red")[3]);
    }
    if (L.rarity >= 4) {
        const float w = g.hw * 0.45f, t = headTop - g.hh * 0.05f;
        part(s, ctx.color("gold1"), [&](Sculpt& l) {
            l.shaded({{headX - w, t},
                      {headX - w, t - g.hh * 0.28f},
                      {headX - w * 0.5f, t - g.hh * 0.12f},
                      {headX, t - g.hh * 0.34f},
                      {headX + w * 0.5f, t - g.hh * 0.12f},
                      {headX + w, t - g.hh * 0.28f},
                      {headX + w, t}},
                     ctx.ramp("gold"));
        });
    }
}

void patternOn(Sculpt& s, float x, float y, float rx, float ry, const Look& L) {
    const Ramp& a = *L.accent;
    if (L.pattern == 1) {
        for (int i = 0; i < 3; ++i) {
            const float px = x + rx * (0.5f - 0.45f * i), py = y - ry * (0.35f - 0.3f * ((L.hash >> i) & 1));
            s.oval(px, py, std::max(0.8f, rx * 0.14f), std::max(0.8f, ry * 0.14f), a[3]);
        }
    } else if (L.pattern == 2) {
        for (int i = -1; i <= 1; ++i)
            s.stroke(x + rx * 0.35f * i, y - ry * 0.75f, x + rx * 0.35f * i + rx * 0.1f, y - ry * 0.2f,
                     std::max(1.0f, rx * 0.1f), a[1]);
    } else if (L.pattern == 3) {
        s.oval(x - rx * 0.1f, y + ry * 0.3f, rx * 0.55f, ry * 0.45f, (*L.belly)[4]);
    }
}

void slime(Sculpt& s, const Geo& g, const Look& L, int frame, const ArtContext& ctx) {
    const float squash = frame == 2 ? 1.0f : 0.0f;
    const float rx = g.hw * (0.92f + 0.08f * squash), ry = g.hh * (0.86f - 0.1f * squash);
    const float by = g.fy - ry;
    part(s, (*L.body)[0], [&](Sculpt& l) {
        l.ball(g.cx, by, rx, ry, *L.body);
        l.poly({{g.cx - rx, by},
                {g.cx + rx, by},
                {g.cx + rx * 0.95f, g.fy - 0.5f},
                {g.cx - rx * 0.95f, g.fy - 0.5f}},
               (*L.body)[2]);
        l.ball(g.cx, by, rx * 0.98f, ry * 0.98f, *L.body);
    });
    s.oval(g.cx - rx * 0.45f, by - ry * 0.45f, std::max(1.0f, rx * 0.16f), std::max(1.0f, ry * 0.12f),
           ctx.color("white"));
    patternOn(s, g.cx + rx * 0.2f, by + ry * 0.1f, rx * 0.6f, ry * 0.6f, L);
    const float es = std::max(1.0f, g.hw * 0.13f);
    eye(s, g.cx - rx * 0.42f, by + ry * 0.05f, es, L.eyes, ctx);
    eye(s, g.cx + rx * 0.05f, by + ry * 0.05f, es, L.eyes, ctx);
    s.stroke(g.cx - rx * 0.25f, by + ry * 0.45f, g.cx - rx * 0.05f, by + ry * 0.45f, 1, (*L.body)[0]);
    horns(s, g.cx - rx * 0.15f, by - ry * 0.85f, g.hw * 0.22f, L.horns, *L.accent);
    crownAndGem(s, g, g.cx - rx * 0.15f, by - ry, L, ctx);
}

void beast(Sculpt& s, const Geo& g, const Look& L, int frame, const ArtContext& ctx, bool winged) {
    const float step = frame == 2 ? 1.0f : 0.0f;
    const float bodyY = g.fy - g.hh * 0.62f, bodyRx = g.hw * 0.72f, bodyRy = g.hh * 0.4f;
    const float headX = g.cx - g.hw * 0.42f, headY = g.fy - g.hh * 1.05f + step * 0.5f, headR = g.hh * 0.5f;
    const Ramp& b = *L.body;
    const float legW = std::max(1.5f, g.hw * 0.16f);
    auto leg = [&](Sculpt& l, float x, float lift) {
        l.shaded({{x - legW, bodyY}, {x + legW, bodyY}, {x + legW, g.fy - lift}, {x - legW, g.fy - lift}}, b);
    };
    // Far legs and tail behind the body.
    part(s, b[0], [&](Sculpt& l) {
        leg(l, g.cx - g.hw * 0.2f + step, 0);
        leg(l, g.cx + g.hw * 0.62f - step, 0);
    });
    part(s, b[0], [&](Sculpt& l) {
        l.stroke(g.cx + g.hw * 0.7f, bodyY - bodyRy * 0.2f, g.cx + g.hw * 0.98f,
                 bodyY - bodyRy * (1.3f + 0.3f * step), std::max(1.5f, g.hw * 0.14f), b[2]);
        l.ball(g.cx + g.hw * 0.95f, bodyY - bodyRy * (1.35f + 0.3f * step), g.hw * 0.13f, g.hw * 0.13f,
               *L.accent);
    });
    if (winged)
        part(s, (*L.accent)[0], [&](Sculpt& l) {
            const float wy = bodyY - bodyRy * 0.6f, lift = frame == 2 ? -g.hh * 0.35f : 0.0f;
            l.shaded({{g.cx, wy},
                      {g.cx + g.hw * 0.5f, wy - g.hh * 0.9f + lift},
                      {g.cx + g.hw * 0.95f, wy - g.hh * 0.55f + lift},
                      {g.cx + g.hw * 0.6f, wy + bodyRy * 0.3f}},
                     *L.accent);
        });
    part(s, b[0], [&](Sculpt& l) { l.ball(g.cx + g.hw * 0.15f, bodyY, bodyRx, bodyRy, b); });
    patternOn(s, g.cx + g.hw * 0.2f, bodyY, bodyRx * 0.8f, bodyRy, L);
    part(s, b[0], [&](Sculpt& l) {
        leg(l, g.cx - g.hw * 0.32f - step, 0);
        leg(l, g.cx + g.hw * 0.5f + step, 0);
    });
    // Ears, head, snout.
    part(s, b[0], [&](Sculpt& l) {
        l.shaded({{headX - headR * 0.1f, headY - headR * 0.6f},
                  {headX + headR * 0.5f, headY - headR * 1.45f},
                  {headX + headR * 0.75f, headY - headR * 0.4f}},
                 b);
    });
    part(s, b[0], [&](Sculpt& l) {
        l.ball(headX, headY, headR * 1.05f, headR, b);
        l.ball(headX - headR * 0.75f, headY + headR * 0.3f, headR * 0.45f, headR * 0.38f, *L.belly);
    });
    s.dot(headX - headR * 1.1f, headY + headR * 0.12f, ctx.color("ink"));
    eye(s, headX - headR * 0.2f, headY - headR * 0.15f, std::max(1.0f, headR * 0.26f), L.eyes, ctx);
    horns(s, headX + headR * 0.1f, headY - headR * 0.85f, headR * 0.45f, winged ? 2 : L.horns, *L.accent);
    crownAndGem(s, g, headX, headY - headR, L, ctx);
}

void bird(Sculpt& s, const Geo& g, const Look& L, int frame, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const float bodyX = g.cx + g.hw * 0.05f, bodyY = g.fy - g.hh * 0.72f, rx = g.hw * 0.66f, ry = g.hh * 0.6f;
    const Rgba foot = ctx.ramp("orange")[2];
    s.stroke(bodyX - rx * 0.3f, bodyY + ry * 0.8f, bodyX - rx * 0.35f, g.fy - 0.5f, 1, foot);
    s.stroke(bodyX + rx * 0.25f, bodyY + ry * 0.8f, bodyX + rx * 0.3f, g.fy - 0.5f, 1, foot);
    part(s, (*L.accent)[0], [&](Sculpt& l) {
        l.shaded({{bodyX + rx * 0.6f, bodyY},
                  {bodyX + rx * 1.45f, bodyY - ry * 0.55f},
                  {bodyX + rx * 1.3f, bodyY + ry * 0.3f}},
                 *L.accent);
    });
    part(s, b[0], [&](Sculpt& l) { l.ball(bodyX, bodyY, rx, ry, b); });
    s.oval(bodyX - rx * 0.2f, bodyY + ry * 0.35f, rx * 0.5f, ry * 0.4f, (*L.belly)[4]);
    part(s, (*L.accent)[0], [&](Sculpt& l) {
        if (frame == 2)
            l.shaded({{bodyX, bodyY - ry * 0.1f},
                      {bodyX + rx * 0.5f, bodyY - ry * 1.5f},
                      {bodyX + rx * 0.95f, bodyY - ry * 0.9f},
                      {bodyX + rx * 0.6f, bodyY + ry * 0.1f}},
                     *L.accent);
        else
            l.ball(bodyX + rx * 0.35f, bodyY + ry * 0.15f, rx * 0.5f, ry * 0.42f, *L.accent);
    });
    const float headX = bodyX - rx * 0.55f, headY = bodyY - ry * 0.75f, hr = ry * 0.55f;
    part(s, b[0], [&](Sculpt& l) { l.ball(headX, headY, hr, hr, b); });
    part(s, ctx.ramp("orange")[0], [&](Sculpt& l) {
        l.shaded({{headX - hr * 0.7f, headY - hr * 0.15f},
                  {headX - hr * 1.6f, headY + hr * 0.15f},
                  {headX - hr * 0.7f, headY + hr * 0.45f}},
                 ctx.ramp("orange"));
    });
    eye(s, headX - hr * 0.15f, headY - hr * 0.15f, std::max(1.0f, hr * 0.3f), L.eyes, ctx);
    // Crest.
    part(s, (*L.accent)[0], [&](Sculpt& l) {
        l.shaded({{headX, headY - hr * 0.8f},
                  {headX + hr * 0.9f, headY - hr * 1.7f},
                  {headX + hr * 0.5f, headY - hr * 0.6f}},
                 *L.accent);
    });
    crownAndGem(s, g, headX, headY - hr, L, ctx);
}

void ghost(Sculpt& s, const Geo& g, const Look& L, int frame, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    s.oy = frame == 2 ? -1.0f : 0.0f;
    const float top = g.fy - 2 * g.hh, rx = g.hw * 0.78f, ry = g.hh * 0.62f, cy = top + ry + 1;
    const float wave = frame == 2 ? 1.0f : -1.0f;
    part(s, b[0], [&](Sculpt& l) {
        l.ball(g.cx, cy, rx, ry, b);
        l.shaded({{g.cx - rx, cy},
                  {g.cx + rx, cy},
                  {g.cx + rx * 0.9f + wave, g.fy - g.hh * 0.35f},
                  {g.cx + rx * 0.3f, g.fy - g.hh * 0.5f},
                  {g.cx - rx * 0.2f + wave, g.fy - g.hh * 0.3f},
                  {g.cx - rx * 0.7f, g.fy - g.hh * 0.5f},
                  {g.cx - rx * 0.95f - wave, g.fy - g.hh * 0.35f}},
                 b);
        l.ball(g.cx, cy, rx * 0.97f, ry * 0.97f, b);
    });
    part(s, b[0], [&](Sculpt& l) {
        l.ball(g.cx - rx * 0.95f, cy + ry * 0.55f + wave * 0.5f, rx * 0.25f, ry * 0.18f, b);
    });
    const float es = std::max(1.0f, g.hw * 0.12f);
    s.oval(g.cx - rx * 0.45f, cy, es, es * 1.5f, ctx.color("ink"));
    s.oval(g.cx + rx * 0.05f, cy, es, es * 1.5f, ctx.color("ink"));
    s.dot(g.cx - rx * 0.5f, cy - es * 0.6f, (*L.accent)[4]);
    s.oval(g.cx - rx * 0.2f, cy + ry * 0.5f, es * 0.9f, es * 0.7f, ctx.color("ink"));
    crownAndGem(s, g, g.cx - rx * 0.2f, top + 1, L, ctx);
    s.oy = 0;
}

void golem(Sculpt& s, const Geo& g, const Look& L, int frame, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const float top = g.fy - 2 * g.hh, arm = frame == 2 ? -g.hh * 0.25f : 0.0f;
    const float bx0 = g.cx - g.hw * 0.62f, bx1 = g.cx + g.hw * 0.62f, by0 = top + g.hh * 0.55f,
                by1 = g.fy - g.hh * 0.35f;
    part(s, b[0], [&](Sculpt& l) {
        l.shaded(
            {{bx0 + 2, by1}, {bx0 + 2 + g.hw * 0.35f, by1}, {bx0 + 2 + g.hw * 0.35f, g.fy}, {bx0 + 2, g.fy}},
            b);
        l.shaded(
            {{bx1 - 2 - g.hw * 0.35f, by1}, {bx1 - 2, by1}, {bx1 - 2, g.fy}, {bx1 - 2 - g.hw * 0.35f, g.fy}},
            b);
    });
    part(s, b[0], [&](Sculpt& l) { l.shaded({{bx0, by0}, {bx1, by0}, {bx1 + 1, by1}, {bx0 - 1, by1}}, b); });
    patternOn(s, g.cx, (by0 + by1) / 2, g.hw * 0.5f, g.hh * 0.4f, L);
    part(s, b[0], [&](Sculpt& l) {
        l.shaded({{g.cx - g.hw * 0.42f, top + 1},
                  {g.cx + g.hw * 0.3f, top + 1},
                  {g.cx + g.hw * 0.34f, by0 + 1},
                  {g.cx - g.hw * 0.46f, by0 + 1}},
                 b);
    });
    for (int side = 0; side < 2; ++side) {
        const float ax = side == 0 ? bx0 - g.hw * 0.2f : bx1 + g.hw * 0.2f;
        part(s, b[0], [&](Sculpt& l) { l.ball(ax, by0 + g.hh * 0.45f + arm, g.hw * 0.24f, g.hh * 0.4f, b); });
    }
    const Rgba glow = (*L.accent)[4];
    const float ey = top + g.hh * 0.3f;
    s.stroke(g.cx - g.hw * 0.3f, ey, g.cx - g.hw * 0.16f, ey, std::max(1.0f, g.hh * 0.1f), glow);
    s.stroke(g.cx - g.hw * 0.02f, ey, g.cx + g.hw * 0.12f, ey, std::max(1.0f, g.hh * 0.1f), glow);
    s.stroke(g.cx + g.hw * 0.2f, by0 + 2, g.cx + g.hw * 0.05f, by0 + g.hh * 0.3f, 1, b[1]);
    crownAndGem(s, g, g.cx - g.hw * 0.06f, top + 1, L, ctx);
}

void plant(Sculpt& s, const Geo& g, const Look& L, int frame, const ArtContext& ctx) {
    const Ramp& leaf = ctx.ramp("green");
    const float sway = frame == 2 ? 1.0f : 0.0f;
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
            const float a = i * static_cast<float>(M_PI) / 3 + sway * 0.2f;
            l.ball(headX + std::cos(a) * hr * 0.95f, headY + std::sin(a) * hr * 0.95f, hr * 0.5f, hr * 0.5f,
                   *L.accent);
        }
    });
    part(s, (*L.body)[0], [&](Sculpt& l) { l.ball(headX, headY, hr * 0.8f, hr * 0.8f, *L.body); });
    const float es = std::max(1.0f, hr * 0.2f);
    eye(s, headX - hr * 0.35f, headY - hr * 0.05f, es, L.eyes, ctx);
    eye(s, headX + hr * 0.2f, headY - hr * 0.05f, es, L.eyes, ctx);
    s.stroke(headX - hr * 0.2f, headY + hr * 0.4f, headX + hr * 0.1f, headY + hr * 0.4f, 1, (*L.body)[0]);
    crownAndGem(s, g, headX, headY - hr * 1.3f, L, ctx);
}

void bug(Sculpt& s, const Geo& g, const Look& L, int frame, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const float step = frame == 2 ? 1.0f : 0.0f;
    const float bodyY = g.fy - g.hh * 0.58f, rx = g.hw * 0.72f, ry = g.hh * 0.5f;
    for (int i = 0; i < 3; ++i) {
        const float lx = g.cx - rx * 0.5f + i * rx * 0.55f + (i % 2 ? step : -step);
        s.stroke(lx, bodyY + ry * 0.4f, lx - 1.5f, g.fy - 0.5f, 1, ctx.color("ink"));
    }
    const float headX = g.cx - rx * 0.95f, headY = bodyY + ry * 0.1f, hr = ry * 0.5f;
    s.stroke(headX, headY - hr * 0.5f, headX - hr * 1.2f, headY - hr * (2.3f + step * 0.3f), 1,
             ctx.color("ink"));
    s.stroke(headX + hr * 0.2f, headY - hr * 0.6f, headX + hr * 0.2f, headY - hr * (2.4f - step * 0.3f), 1,
             ctx.color("ink"));
    part(s, b[0], [&](Sculpt& l) { l.ball(headX, headY, hr, hr, *L.belly); });
    part(s, b[0], [&](Sculpt& l) { l.ball(g.cx + rx * 0.1f, bodyY, rx, ry, b); });
    s.stroke(g.cx - rx * 0.35f, bodyY - ry * 0.95f, g.cx + rx * 0.3f, bodyY + ry * 0.9f, 1, b[0]);
    patternOn(s, g.cx + rx * 0.35f, bodyY, rx * 0.5f, ry * 0.6f, L);
    eye(s, headX - hr * 0.3f, headY - hr * 0.1f, std::max(1.0f, hr * 0.35f), L.eyes, ctx);
    horns(s, headX, headY - hr * 0.9f, hr * 0.6f, L.horns > 0 ? 1 : 0, *L.accent);
    crownAndGem(s, g, g.cx, bodyY - ry, L, ctx);
}

void mushroom(Sculpt& s, const Geo& g, const Look& L, int frame, const ArtContext& ctx) {
    const float bob = frame == 2 ? 1.0f : 0.0f;
    const Ramp& stem = ctx.ramp("sand");
    const float capY = g.fy - g.hh * 1.15f + bob, capRx = g.hw * 0.95f, capRy = g.hh * 0.6f;
    part(s, stem[0], [&](Sculpt& l) {
        l.ball(g.cx - g.hw * 0.3f, g.fy - 1.2f, g.hw * 0.2f, 1.5f, stem);
        l.ball(g.cx + g.hw * 0.3f, g.fy - 1.2f, g.hw * 0.2f, 1.5f, stem);
    });
    part(s, stem[0],
         [&](Sculpt& l) { l.ball(g.cx, g.fy - g.hh * 0.5f + bob * 0.5f, g.hw * 0.55f, g.hh * 0.52f, stem); });
    const float es = std::max(1.0f, g.hw * 0.12f);
    eye(s, g.cx - g.hw * 0.3f, g.fy - g.hh * 0.5f + bob, es, L.eyes, ctx);
    eye(s, g.cx + g.hw * 0.1f, g.fy - g.hh * 0.5f + bob, es, L.eyes, ctx);
    part(s, (*L.body)[0], [&](Sculpt& l) {
        l.ball(g.cx, capY, capRx, capRy, *L.body);
        l.poly({{g.cx - capRx, capY},
                {g.cx + capRx, capY},
                {g.cx + capRx * 0.8f, capY + capRy * 0.45f},
                {g.cx - capRx * 0.8f, capY + capRy * 0.45f}},
               (*L.body)[1]);
    });
    for (int i = 0; i < 3; ++i)
        s.oval(g.cx - capRx * 0.5f + i * capRx * 0.5f, capY - capRy * (0.3f + 0.25f * (i % 2)),
               std::max(1.0f, capRx * 0.14f), std::max(1.0f, capRy * 0.16f), (*L.accent)[4]);
    crownAndGem(s, g, g.cx, capY - capRy, L, ctx);
}

void imp(Sculpt& s, const Geo& g, const Look& L, int frame, const ArtContext& ctx) {
    const Ramp& b = *L.body;
    const float step = frame == 2 ? 1.0f : 0.0f;
    const float headY = g.fy - g.hh * 1.25f, hr = g.hh * 0.48f, headX = g.cx - g.hw * 0.05f;
    part(s, (*L.accent)[0], [&](Sculpt& l) {
        l.shaded({{g.cx + g.hw * 0.1f, g.fy - g.hh * 0.7f},
                  {g.cx + g.hw * 0.95f, g.fy - g.hh * (1.3f + 0.2f * step)},
                  {g.cx + g.hw * 0.75f, g.fy - g.hh * 0.6f}},
                 *L.accent);
    });
    s.stroke(g.cx + g.hw * 0.2f, g.fy - g.hh * 0.3f, g.cx + g.hw * 0.85f, g.fy - g.hh * 0.2f, 1, b[1]);
    part(s, b[0], [&](Sculpt& l) {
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
    part(s, b[0], [&](Sculpt& l) { l.ball(g.cx, g.fy - g.hh * 0.62f, g.hw * 0.42f, g.hh * 0.35f, b); });
    part(s, b[0], [&](Sculpt& l) {
        l.ball(g.cx - g.hw * 0.5f, g.fy - g.hh * (0.75f + 0.2f * step), g.hw * 0.14f, g.hh * 0.22f, b);
    });
    part(s, b[0], [&](Sculpt& l) { l.ball(headX, headY, hr * 1.1f, hr, b); });
    const float es = std::max(1.0f, hr * 0.28f);
    eye(s, headX - hr * 0.45f, headY, es, L.eyes, ctx);
    eye(s, headX + hr * 0.2f, headY, es, L.eyes, ctx);
    s.stroke(headX - hr * 0.3f, headY + hr * 0.5f, headX + hr * 0.1f, headY + hr * 0.55f, 1,
             ctx.color("ink"));
    horns(s, headX, headY - hr * 0.75f, hr * 0.5f, 2, *L.accent);
    crownAndGem(s, g, headX, headY - hr * 1.1f, L, ctx);
}

using Plan = void (*)(Sculpt&, const Geo&, const Look&, int, const ArtContext&);

struct NamedPlan {
    const char* word;
    Plan plan;
};

void beastPlan(Sculpt& s, const Geo& g, const Look& L, int f, const ArtContext& c) {
    beast(s, g, L, f, c, false);
}
void dragonPlan(Sculpt& s, const Geo& g, const Look& L, int f, const ArtContext& c) {
    beast(s, g, L, f, c, true);
}

constexpr NamedPlan kPlans[] = {
    {"slime", slime}, {"beast", beastPlan},   {"bird", bird}, {"ghost", ghost},       {"golem", golem},
    {"plant", plant}, {"dragon", dragonPlan}, {"bug", bug},   {"mushroom", mushroom}, {"imp", imp}};

Plan planFor(const std::string& type, uint32_t hash) {
    for (const auto& p : kPlans)
        if (type.find(p.word) != std::string::npos) return p.plan;
    return kPlans[hash % std::size(kPlans)].plan;
}

Image monsterPainter(const RegionSpec& r, const ArtContext& ctx) {
    const std::string code = r.params.get("code");
    const int frame = r.params.getInt("frame", 1);
    MasterData::Monster m;
    if (const auto* found = ctx.data.monster(code)) m = *found;
    const auto [spriteW, spriteH] = spriteSize(m);
    const float k = static_cast<float>(r.width) / spriteW;
    const uint32_t h = hash32(code);
    Look L;
    const int variant = static_cast<int>((h >> 5) % 3);
    L.body = &rampFor(ctx, m.attr, variant, false);
    L.accent = &rampFor(ctx, m.attr, variant, true);
    L.belly = &ctx.ramp("sand");
    L.eyes = static_cast<int>((h >> 9) % 3);
    L.horns = static_cast<int>((h >> 11) % 3);
    L.pattern = static_cast<int>((h >> 13) % 4);
    L.rarity = m.rarity;
    L.hash = h;
    Geo g;
    g.cx = m.centerX, g.cy = m.centerY, g.fx = m.footX,
    g.fy = std::min(m.footY, static_cast<float>(spriteH)) - 0.5f;
    g.hw = std::max(4.0f, std::min(m.centerX, spriteW - m.centerX) - 1.5f);
    g.hh = std::max(4.0f, std::min(g.fy - m.centerY, m.centerY - 1.0f));
    const float size = 0.86f + ((h >> 15) % 8) * 0.02f;  // some kinds are a little smaller than their frame
    g.hw *= size, g.hh *= size;
    Sculpt s(r.width, r.height, k);
    planFor(m.type, h)(s, g, L, frame == 0 ? 1 : frame, ctx);
    if (frame == 0) draw::outline(s.img, ctx.color("ink"));
    return s.img;
}

}  // namespace

void addMonsterPainter(PainterRegistry& r) {
    r["monster"] = monsterPainter;
}

}  // namespace artgen
