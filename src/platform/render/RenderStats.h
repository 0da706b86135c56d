#pragma once

#include <cstdint>

namespace platform {

// What one frame cost the renderer.
struct RenderStats {
    std::uint32_t drawCalls = 0;
    std::uint32_t quads = 0;
};

}  // namespace platform
