#include "platform/time/Duration.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// About eight months of ticks: far beyond any animation, small enough to add up without overflow.
constexpr double MAX_TICKS = 1e9;
}  // namespace

std::int64_t Duration::inTicks() const {
    const double ticks = unit == Unit::Ticks ? value : std::round(value * TICKS_PER_SECOND);
    if (!(ticks > 0)) return 0;  // also NaN
    return static_cast<std::int64_t>(std::min(std::round(ticks), MAX_TICKS));
}

double Duration::inSeconds() const {
    const double seconds = unit == Unit::Seconds ? value : value / TICKS_PER_SECOND;
    if (!(seconds > 0)) return 0;
    return std::min(seconds, MAX_TICKS / TICKS_PER_SECOND);
}

}  // namespace platform
