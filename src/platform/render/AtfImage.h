#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"

namespace platform {

// The project's texture container (.atf): little-endian; "GATF", uint32 version 1, uint32 width,
// uint32 height, uint32 payload length N, then N bytes of a zlib stream of width*height*4 bytes of
// RGBA8, rows top to bottom, straight alpha.
class AtfImage {
  public:
    static constexpr std::uint32_t VERSION = 1;
    static constexpr std::size_t HEADER_SIZE = 20;
    // Refuses pictures beyond this many pixels a side, so a corrupt header cannot ask for gigabytes.
    static constexpr std::uint32_t MAX_SIDE = 8192;

    static std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::vector<std::uint8_t> encode(const Bitmap& bitmap);
};

}  // namespace platform
