#pragma once
#include <functional>
#include <string>

#include "ArtContext.h"
#include "Sculpt.h"

// Shared pieces of the monster body plans. Coordinates are the sprite's own pixels; every plan
// draws its creature facing left, standing on the foot point.
namespace artgen::monster {

struct Geo {
    float cx, cy, fy, hw, hh;  // centre x, centre y, ground line, half width, half height
    float top() const { return fy - 2 * hh; }
};

struct Look {
    const Ramp* body;
    const Ramp* accent;
    const Ramp* belly;
    int eyes;     // 0 round, 1 fierce, 2 sleepy
    int horns;    // 0, 1 or 2 small horns where a plan has room for them
    int pattern;  // 0 plain, 1 spots, 2 stripes, 3 belly patch
    int rarity;
    uint32_t hash;
    int attr = 0;  // 1 fire, 2 water, 3 wood, 4 light, 5 dark, 6 thunder
    bool boss = false;
};

// The look with only the given pattern: no horns, round eyes, no rarity marks.
inline Look plainWith(const Look& L, int pattern) {
    Look plain = L;
    plain.eyes = plain.horns = plain.rarity = 0;
    plain.pattern = pattern;
    return plain;
}

// frame: 1 or 2 (the two idle frames); options: the plan's settings from monsters.txt.
using Plan = void (*)(Sculpt&, const Geo&, const Look&, int frame, const Params& options, const ArtContext&);

// Draws one part on its own layer, outlined in its darkest shade, over what is there already.
void part(Sculpt& s, Rgba line, const std::function<void(Sculpt&)>& paint);
void eye(Sculpt& s, float x, float y, float size, int style, const ArtContext& ctx);
void horns(Sculpt& s, float x, float top, float size, int count, const Ramp& r);
// A gem on the forehead from rarity 3; at rarity 4 a crown or sparkles. `crown`: 1 always wears
// one, 0 never, -1 as the code decides.
void regalia(Sculpt& s, const Geo& g, float headX, float headTop, const Look& L, const ArtContext& ctx,
             int crown = -1);
// The attribute's mark on top of a head (a flame, a drop, a sprout, a halo, dark horns, a bolt),
// standing on `top`, about `size` tall.
void crest(Sculpt& s, float x, float top, float size, int attr, const ArtContext& ctx);
void patternOn(Sculpt& s, float x, float y, float rx, float ry, const Look& L);
void wing(Sculpt& s, float x, float y, float span, float lift, const Ramp& r, bool feathered);

void slime(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void ghost(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void dragon(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void turtle(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void octopus(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void hermit(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void golem(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void plant(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void mushroom(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void quadruped(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void frog(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void serpent(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void flyer(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void bug(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void fish(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void imp(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void knight(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);
void spirit(Sculpt&, const Geo&, const Look&, int, const Params&, const ArtContext&);

}  // namespace artgen::monster
