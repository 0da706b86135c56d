#pragma once
#include <string>
#include <utility>

#include "MasterData.h"

namespace artgen {

// Untrimmed frame of a monster's sprite: twice its centre across, down to its feet (or twice its
// centre, whichever is lower), so that centre and foot of the data fall where the picture has them.
std::pair<int, int> spriteSize(const MasterData::Monster& m);
// The book figure is this many times the sprite: groups ("unit_") are shown at half the scale.
int figureFactor(const std::string& code);

}  // namespace artgen
