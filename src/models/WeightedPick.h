#pragma once

#include <cstdint>

#include "models/RandomDraw.h"

namespace models {

// Weighted pick over `appearance` among the rows that `matches`: r = floor(total × u), then the first
// matching row, in table order, whose running sum of weights exceeds r. None without a positive total.
template <class Rows, class Matches>
auto weightedPick(const Rows& rows, Matches matches, RandomDraw& random) -> decltype(&*rows.begin()) {
    std::int64_t total = 0;
    for (const auto& row : rows)
        if (matches(row) && row.appearance > 0) total += row.appearance;
    if (total <= 0) return nullptr;
    const std::int64_t r = random.index(total);
    std::int64_t running = 0;
    for (const auto& row : rows) {
        if (!matches(row) || row.appearance <= 0) continue;
        running += row.appearance;
        if (r < running) return &row;
    }
    return nullptr;
}

}  // namespace models
