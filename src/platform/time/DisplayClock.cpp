/*
 * Turns a monotonic clock into frame lengths in seconds, giving 0 until start sets the reference
 * point.
 */
#include "platform/time/DisplayClock.h"

#include <algorithm>

namespace platform {

DisplayClock::DisplayClock(const Clock& clock, double maxFrameSeconds)
    : _clock(clock), _maxFrameSeconds(maxFrameSeconds) {}

void DisplayClock::start() {
    if (_running) return;
    _running = true;
    _lastMs = _clock.monotonicMs();
}

void DisplayClock::stop() {
    _running = false;
}

double DisplayClock::frame() {
    if (!_running) return 0;
    const std::int64_t now = _clock.monotonicMs();
    const double seconds = static_cast<double>(std::max<std::int64_t>(now - _lastMs, 0)) / 1000.0;
    // Stored uncapped, so with the default limit a 2 s stall yields 0.25 s once.
    _lastMs = now;
    return std::min(seconds, _maxFrameSeconds);
}

}  // namespace platform
