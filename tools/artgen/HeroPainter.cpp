// The hero's field frames: one small swordsman facing left, posed per frame. Every frame shares the
// same 40 x 32 box with the feet at (20, 32), so a frame change never shifts the character.
#include <cmath>
#include <map>
#include <stdexcept>

#include "ArtContext.h"
#include "Sculpt.h"

namespace artgen {

namespace {

struct Pose {
    float x = 20;      // hips
    float lean = 0;    // shoulders ahead (negative: towards the left) of the hips
    float crouch = 0;  // hips lowered
    float frontFoot = -3, frontLift = 0;
    float backFoot = 3, backLift = 0;
    float handX = -1, handY = 5;  // sword hand relative to the shoulder
    float sword = 200;            // blade direction in degrees, 0 = pointing left, 90 = up
    float backHandX = 2, backHandY = 4;
    float scarf = 0;  // how far the scarf flies out
};

const std::map<std::string, Pose>& poses() {
    static const std::map<std::string, Pose> p = {
        {"move1", {20, -1, 0, -4, 0, 3, 0, -1, 5, 205, 3, 3, 1}},
        {"move2", {20, -1, -1, 1, 1.5f, -1, 0, 0, 5, 198, -1, 4, 2}},
        {"attack11", {20, 1, 0, -3, 0, 3, 0, 3, -4, 150, -2, 3, 1}},
        {"attack12", {19, -2, 1, -6, 0, 4, 0, -6, 1, 5, 3, 2, 3}},
        {"attack13", {19, -2, 2, -6, 0, 5, 0, -4, 5, -45, 3, 1, 3}},
        {"attack21", {21, -3, 2, -3, 0, 4, 0, 4, 3, 168, -2, 3, 2}},
        {"attack22", {20, -4, 1, -7, 1, 6, 2, 4, 2, 182, -3, 2, 4}},
        {"attack23", {19, -3, 1, -7, 0, 6, 0, -8, 0, 0, 3, 2, 4}},
        {"attack3", {14, -2, 3, -4, 0, 6, 0, -5, 5, -70, 3, 0, 3}},
    };
    return p;
}

void drawSword(Sculpt& s, float hx, float hy, float angle, const ArtContext& ctx) {
    const float a = angle * static_cast<float>(M_PI) / 180.0f;
    const float dx = -std::cos(a), dy = -std::sin(a);
    const float len = 11.0f;
    const Ramp& steel = ctx.ramp("ice");
    s.stroke(hx + dx * 1.5f, hy + dy * 1.5f, hx + dx * len, hy + dy * len, 2.2f, ctx.color("ink"));
    s.stroke(hx + dx * 1.5f, hy + dy * 1.5f, hx + dx * (len - 0.5f), hy + dy * (len - 0.5f), 1.0f, steel[4]);
    s.stroke(hx + dx * 2, hy + dy * 2, hx + dx * (len - 1), hy + dy * (len - 1), 0.5f, steel[3]);
    // Cross-guard across the blade, and the pommel behind the hand.
    s.stroke(hx + dx * 1.5f - dy * 2, hy + dy * 1.5f + dx * 2, hx + dx * 1.5f + dy * 2,
             hy + dy * 1.5f - dx * 2, 1.2f, ctx.color("gold3"));
    s.dot(hx - dx * 1.5f, hy - dy * 1.5f, ctx.color("gold2"));
}

Image heroPainter(const RegionSpec& r, const ArtContext& ctx) {
    const auto it = poses().find(r.params.get("pose"));
    if (it == poses().end()) throw std::runtime_error("no hero pose " + r.params.get("pose"));
    const Pose& p = it->second;
    // Drawn a fifth larger than the pose coordinates, about the feet, so the hero stands as tall as
    // the monsters he fights; the feet stay at (20, 32) of the frame.
    constexpr float kBody = 1.2f;
    Sculpt s(r.width, r.height, static_cast<float>(r.width) / 40.0f * kBody);
    s.ox = 20 / kBody - 20, s.oy = 32 / kBody - 32;
    const Rgba ink = ctx.color("ink");
    const Ramp &skin = ctx.ramp("skin"), &hair = ctx.ramp("brown"), &tunic = ctx.ramp("blue"),
               &pants = ctx.ramp("navy"), &boots = ctx.ramp("brown"), &scarf = ctx.ramp("red");
    const float hipY = 25.5f + p.crouch, shX = p.x + p.lean, shY = 19.5f + p.crouch;
    const float headX = shX - 0.5f + p.lean * 0.3f, headY = 13.5f + p.crouch;

    auto leg = [&](float foot, float lift, int shade) {
        const float fx = p.x + foot, fy = 30.5f - lift;
        s.stroke(p.x + (foot < 0 ? -1 : 1), hipY, fx, fy - 1, 3.0f, ink);
        s.stroke(p.x + (foot < 0 ? -1 : 1), hipY, fx, fy - 1, 1.6f, pants[shade]);
        s.oval(fx - 0.5f, fy, 2.4f, 1.6f, ink);
        s.oval(fx - 0.6f, fy - 0.3f, 1.5f, 0.9f, boots[shade + 1]);
    };
    auto arm = [&](float hx, float hy, int shade) {
        s.stroke(shX, shY + 1, shX + hx, shY + hy, 2.6f, ink);
        s.stroke(shX, shY + 1, shX + hx, shY + hy, 1.2f, tunic[shade]);
        s.oval(shX + hx, shY + hy, 1.5f, 1.5f, ink);
        s.dot(shX + hx - 0.5f, shY + hy - 0.5f, skin[3]);
    };

    // Scarf tails behind, then far leg and far arm.
    s.poly({{shX + 1, shY - 1},
            {shX + 5 + p.scarf, shY - 2 + p.scarf * 0.3f},
            {shX + 7 + p.scarf * 1.5f, shY + 1},
            {shX + 2, shY + 1.5f}},
           ink);
    s.poly({{shX + 1.5f, shY - 0.5f},
            {shX + 5 + p.scarf, shY - 1.2f + p.scarf * 0.3f},
            {shX + 6 + p.scarf * 1.5f, shY + 0.6f},
            {shX + 2, shY + 0.8f}},
           scarf[2]);
    leg(p.backFoot, p.backLift, 1);
    arm(p.backHandX, p.backHandY, 1);
    const bool swordBehind = p.sword > 90 && p.sword < 270;
    if (swordBehind) drawSword(s, shX + p.handX, shY + p.handY, p.sword, ctx);
    // Body: tunic with a belt.
    s.poly({{shX - 3.5f, shY - 0.5f}, {shX + 3.5f, shY - 0.5f}, {p.x + 4, hipY + 1}, {p.x - 4, hipY + 1}},
           ink);
    s.poly({{shX - 2.6f, shY + 0.3f},
            {shX + 2.6f, shY + 0.3f},
            {p.x + 3.1f, hipY + 0.2f},
            {p.x - 3.1f, hipY + 0.2f}},
           tunic[2]);
    s.poly({{shX - 2.6f, shY + 0.3f},
            {shX - 0.5f, shY + 0.3f},
            {p.x - 1.5f, hipY + 0.2f},
            {p.x - 3.1f, hipY + 0.2f}},
           tunic[3]);
    s.stroke(p.x - 3, hipY - 1.5f, p.x + 3, hipY - 1.5f, 1, boots[1]);
    s.dot(p.x - 1, hipY - 2, ctx.color("gold3"));
    leg(p.frontFoot, p.frontLift, 2);
    // Head: hair behind, face, fringe, headband.
    s.oval(headX + 1.2f, headY - 0.5f, 6.3f, 6.0f, ink);
    for (auto [sx, sy] : {std::pair{5.5f, -5.5f}, {7.5f, -2.0f}, {7.0f, 2.0f}, {2.0f, -7.5f}})
        s.poly({{headX + 1, headY - 1}, {headX + sx + 1.2f, headY + sy}, {headX + 2.5f, headY + 1.5f}}, ink);
    for (auto [sx, sy] : {std::pair{5.0f, -5.0f}, {6.8f, -1.8f}, {6.3f, 1.8f}, {1.8f, -6.8f}})
        s.poly({{headX + 1, headY - 1}, {headX + sx, headY + sy}, {headX + 2.2f, headY + 1.2f}}, hair[2]);
    s.oval(headX + 1.0f, headY - 0.6f, 5.4f, 5.1f, hair[2]);
    s.oval(headX - 0.8f, headY + 0.6f, 4.3f, 4.4f, skin[3]);
    s.oval(headX - 1.8f, headY + 0.2f, 2.0f, 2.2f, skin[4]);
    s.poly({{headX - 5.5f, headY - 2.6f},
            {headX + 4, headY - 5.8f},
            {headX + 3, headY - 1.6f},
            {headX - 1, headY - 0.6f},
            {headX - 3.5f, headY - 0.4f}},
           hair[3]);
    s.stroke(headX - 4.6f, headY - 2.4f, headX + 5.5f, headY - 3.5f, 1.2f, scarf[2]);
    s.stroke(headX + 5.5f, headY - 3.5f, headX + 8.5f + p.scarf * 0.6f, headY - 2.0f + p.scarf * 0.2f, 1.0f,
             scarf[3]);
    // Eye (looking left) and mouth.
    s.stroke(headX - 2.6f, headY + 0.5f, headX - 2.6f, headY + 1.8f, 1, ink);
    s.dot(headX - 0.2f, headY + 0.6f, ink);
    s.dot(headX - 3.4f, headY + 3.2f, skin[1]);
    // Front arm with the sword.
    if (!swordBehind) drawSword(s, shX + p.handX, shY + p.handY, p.sword, ctx);
    arm(p.handX, p.handY, 2);
    return s.img;
}

}  // namespace

void addHeroPainter(PainterRegistry& r) {
    r["hero"] = heroPainter;
}

}  // namespace artgen
