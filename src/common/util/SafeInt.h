#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace common::util {

// int64 arithmetic that saturates at the type's limits instead of overflowing, and a guarded
// conversion from a real.
class SafeInt {
  public:
    SafeInt() = delete;

    static std::int64_t add(std::int64_t a, std::int64_t b) {
        std::int64_t result = 0;
        if (!__builtin_add_overflow(a, b, &result)) return result;
        return b > 0 ? MAX : MIN;
    }
    static std::int64_t sub(std::int64_t a, std::int64_t b) {
        std::int64_t result = 0;
        if (!__builtin_sub_overflow(a, b, &result)) return result;
        return b < 0 ? MAX : MIN;
    }
    static std::int64_t mul(std::int64_t a, std::int64_t b) {
        std::int64_t result = 0;
        if (!__builtin_mul_overflow(a, b, &result)) return result;
        return (a < 0) == (b < 0) ? MAX : MIN;
    }
    // Truncates toward zero; NaN gives 0 and values beyond the range give its limits.
    static std::int64_t truncate(double value) {
        if (std::isnan(value)) return 0;
        if (value >= static_cast<double>(MAX)) return MAX;
        if (value <= static_cast<double>(MIN)) return MIN;
        return static_cast<std::int64_t>(value);
    }

  private:
    static constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
};

}  // namespace common::util
