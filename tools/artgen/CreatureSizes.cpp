/*
 * Turns a monster's centre and foot into a frame size held between 8 and 256 pixels a side, and
 * picks how much its figure is enlarged.
 */
#include "CreatureSizes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

std::pair<int, int> spriteSize(const MasterData::Monster& m) {
    const int w = static_cast<int>(std::lround(std::max({2 * m.centerX, m.footX + 4, 8.0f})));
    const int h = static_cast<int>(std::lround(std::max({std::ceil(m.footY), 2 * m.centerY, 8.0f})));
    return {std::min(w, 256), std::min(h, 256)};
}

int figureFactor(const std::string& code) {
    return code.find("unit_") != std::string::npos ? 4 : 2;
}

}  // namespace artgen
