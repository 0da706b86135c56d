#pragma once
#include <string>

#include "ArtContext.h"

namespace artgen {

// The game's small symbols (coin, meat, gear, lock, attributes, ...) drawn at `size` pixels square.
// Names: coin, coins, goldbag, meat, gear, lock, play, attention, star, star_off, cross, new,
// fire, water, tree, light, dark, thunder, arrow_down, arrow_up, face_hero, face_heroine, search.
Image icon(const std::string& name, int size, const ArtContext& ctx);

}  // namespace artgen
