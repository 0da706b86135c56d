#pragma once

namespace platform {

enum class TouchPhase { Began, Moved, Ended };

// "began", "moved", "ended".
const char* touchPhaseName(TouchPhase phase);

}  // namespace platform
