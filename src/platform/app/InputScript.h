#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/TouchPhase.h"
#include "platform/geom/Point.h"

namespace platform {

// Timed touches for runs without a person: one per line "FRAME PHASE X Y"; FRAME counts from 1 (the
// first frame), PHASE is began, moved or ended, X and Y are design pixels; "#" starts a comment.
class InputScript {
  public:
    struct Step {
        std::int64_t frame;
        TouchPhase phase;
        Point point;
    };

    // The script, or nothing with the line and reason in `error`.
    static std::optional<InputScript> parse(std::string_view text, std::string* error = nullptr);
    static std::optional<InputScript> load(const std::string& path, std::string* error = nullptr);

    const std::vector<Step>& steps() const { return _steps; }
    // Calls `apply` for each step of `frame`, in file order (frames come in increasing order).
    template <class Apply>
    void play(std::int64_t frame, Apply apply) {
        while (_next < _steps.size() && _steps[_next].frame <= frame) {
            if (_steps[_next].frame == frame) apply(_steps[_next]);
            ++_next;
        }
    }

  private:
    std::vector<Step> _steps;
    std::size_t _next = 0;
};

}  // namespace platform
