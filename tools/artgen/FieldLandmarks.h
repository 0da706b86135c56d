#pragma once
#include <cstdint>

#include "Image.h"
#include "Palette.h"
#include "Themes.h"

// What makes each kind of landscape its own place: landmarks on the horizon, what crosses the ground
// and what frames the field close to the viewer. A field scene paints them in three passes.
namespace artgen::landmarks {

// Where a scene is being painted: the picture, its theme and palette, a seed and the horizon's row.
struct Scene {
    Image& img;
    const Theme& t;
    const Palette& palette;
    uint32_t seed;
    int horizon;
};

// Whether the theme's wood edge runs along its horizon.
bool hasTreeLine(const Theme& t);
// Landmarks standing on the horizon, painted before the tree line and the ground.
void horizon(const Scene& s);
// What lies on the ground (a path, a river of lava, pools...), painted over the bare ground.
void ground(const Scene& s);
// Big things close to the viewer at the field's sides, painted last.
void near(const Scene& s);

}  // namespace artgen::landmarks
