#pragma once
#include <cstdint>
#include <string_view>

namespace artgen {

// FNV-1a: a stable hash, so that a code always gets the same looks on every machine.
inline uint32_t hash32(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

}  // namespace artgen
