#pragma once

namespace popup::book::views {

// Where the i-th row of the story and achievement lists lies in its list: rows 118 px apart.
inline constexpr float ROW_X = 10;
inline constexpr float rowY(int index) {
    return 10 + 118.0f * static_cast<float>(index);
}

}  // namespace popup::book::views
