#pragma once

#include <SDL.h>

#include <vector>

#include "platform/geom/Rect.h"

namespace platform {

// Cuts a quad into triangles that SDL's software rasteriser draws right. It interpolates texture
// coordinates over a triangle in 32-bit integers, so a triangle whose area times its texture's side is
// too large reads far outside the texture (and crashes): a turned picture far larger than the screen is
// one. The quad is first clipped to what can show, then any triangle still too large is halved until it
// fits. Texture coordinates are affine over a quad, so the pieces show exactly what the whole would.
class SoftwareTriangles {
  public:
    // Largest twice-area (in device pixels) times texture side that SDL still interpolates safely; it
    // overflows near 2^29, so this keeps a margin of four.
    static constexpr double MAX_AREA_TIMES_SIDE = double(1 << 27);

    // Appends the visible part of the quad `corners` (top-left, top-right, bottom-left, bottom-right)
    // inside `bounds` as indexed triangles. `textureSide` is the texture's larger side in pixels (0 when
    // untextured). Appends nothing when no part shows.
    static void append(const SDL_Vertex (&corners)[4], const Rect& bounds, int textureSide,
                       std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
};

}  // namespace platform
