/*
 * Works out the ticks owed from one base moment instead of frame by frame, so that millisecond
 * rounding doesn't add up.
 */
#include "platform/time/TickScheduler.h"

#include <algorithm>

namespace platform {

TickScheduler::TickScheduler(const Clock& clock, int maxTicksPerFrame)
    : _clock(clock), _maxTicksPerFrame(std::max(maxTicksPerFrame, 1)), _baseMs(clock.monotonicMs()) {}

int TickScheduler::ticksDue() {
    const std::int64_t elapsedMs = std::max<std::int64_t>(_clock.monotonicMs() - _baseMs, 0);
    const std::int64_t owed = _baseTicks + elapsedMs * TICKS_PER_SECOND / 1000 - _ticks;
    if (owed <= 0) return 0;
    const auto due = static_cast<int>(std::min<std::int64_t>(owed, _maxTicksPerFrame));
    _ticks += due;
    // With 10 ticks owed and a limit of 4, the new base drops the other 6.
    if (owed > due) resync();
    return due;
}

void TickScheduler::resync() {
    _baseMs = _clock.monotonicMs();
    _baseTicks = _ticks;
}

}  // namespace platform
