#include "platform/time/Random.h"

namespace platform {

double Random::next() {
    // The top 53 bits make a double in [0, 1) exactly, independent of the standard library's distributions.
    constexpr double scale = 1.0 / static_cast<double>(std::uint64_t{1} << 53);
    return static_cast<double>(_engine() >> 11) * scale;
}

}  // namespace platform
