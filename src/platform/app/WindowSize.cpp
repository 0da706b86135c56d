#include "platform/app/WindowSize.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {

WindowSize WindowSize::opening(int usableWidth, int usableHeight) {
    // Whole steps of 2x3 pixels keep the ratio exact.
    const int steps = std::clamp(std::min(usableWidth / 2, usableHeight / 3), 1, Stage::DESIGN_WIDTH / 2);
    return {2 * steps, 3 * steps};
}

}  // namespace platform
