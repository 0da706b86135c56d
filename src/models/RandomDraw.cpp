#include "models/RandomDraw.h"

#include <cmath>

#include "framework/Actor.h"

namespace models {

platform::RandomSource& RandomDraw::source() {
    // Looked up at each draw, so neither the order of mappings nor a test's replacement stream matters.
    return _source != nullptr ? *_source : _owner.inject<platform::RandomSource>();
}

std::int64_t RandomDraw::index(std::int64_t n) {
    if (n <= 0) return 0;
    const double u = source().next();
    if (!(u >= 0)) return 0;  // not a number or below range
    const double scaled = std::floor(static_cast<double>(n) * u);
    return scaled >= static_cast<double>(n) ? n - 1 : static_cast<std::int64_t>(scaled);
}

}  // namespace models
