#pragma once
#include <cstdint>

#include "Image.h"
#include "Themes.h"

// Landscape layers. Everything that runs across a picture is periodic in its width, so a layer
// tiles seamlessly when the game repeats it side by side.
namespace artgen::landscape {

class Rng {
  public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
    uint32_t next() {
        s_ ^= s_ << 13, s_ ^= s_ >> 17, s_ ^= s_ << 5;
        return s_;
    }
    float unit() { return (next() & 0xFFFFFF) / 16777216.0f; }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

  private:
    uint32_t s_;
};

// A height profile across `period` pixels: base + waves of whole periods.
float ridge(float x, int period, float base, float amplitude, uint32_t seed, int roughness = 3);

void sky(Image& img, int top, int bottom, const Theme& t, uint32_t seed);
// A silhouette filled down to `bottom`, its top following a ridge, lit along its crest.
void hills(Image& img, int period, float base, float amplitude, int bottom, const Ramp& ramp, int shade,
           uint32_t seed, int roughness = 3);
void tree(Image& img, int x, int groundY, int size, const Theme& t, int shade);
// Grassy or sandy ground from `top` down to `bottom`, with tufts, stones and the theme's details.
void ground(Image& img, int top, int bottom, int period, const Theme& t, uint32_t seed, float density = 1.0f);
// The theme's extra features over the whole picture (stars, snow, embers, clouds, pillars...).
void extras(Image& img, int horizon, const Theme& t, uint32_t seed, bool inSky);
void water(Image& img, Rect r, const Theme& t, uint32_t seed);

}  // namespace artgen::landscape
