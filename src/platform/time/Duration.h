#pragma once

#include <cstdint>

namespace platform {

// A span of time of a timeline step, given either in seconds or in game ticks (60 per second).
struct Duration {
    enum class Unit { Seconds, Ticks };

    static constexpr int TICKS_PER_SECOND = 60;

    static Duration seconds(double value) { return {value, Unit::Seconds}; }
    static Duration ticks(std::int64_t count) { return {static_cast<double>(count), Unit::Ticks}; }
    static Duration zero() { return {0, Unit::Ticks}; }

    // Whole ticks: round(seconds × 60); negative, NaN and absurdly long spans are clamped.
    std::int64_t inTicks() const;
    double inSeconds() const;

    double value;
    Unit unit;
};

}  // namespace platform
