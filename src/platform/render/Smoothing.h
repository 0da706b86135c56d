#pragma once

#include <string_view>

namespace platform {

// Texture sampling of an image: Nearest is the "none" smoothing of pixel art, Linear the default.
enum class Smoothing { Nearest, Linear };

// "none" gives Nearest; anything else the default, Linear.
inline Smoothing smoothingFromName(std::string_view name) {
    return name == "none" ? Smoothing::Nearest : Smoothing::Linear;
}

}  // namespace platform
