#include "models/RandomDraw.h"

#include <cmath>
#include <random>

namespace models {

RandomDraw::RandomDraw() : _own(std::random_device{}()), _source(&_own) {}

std::int64_t RandomDraw::index(std::int64_t n) {
    if (n <= 0) return 0;
    const double u = _source->next();
    if (!(u >= 0)) return 0;  // not a number or below range
    const double scaled = std::floor(static_cast<double>(n) * u);
    return scaled >= static_cast<double>(n) ? n - 1 : static_cast<std::int64_t>(scaled);
}

}  // namespace models
