#pragma once

#include <cstdint>

#include "platform/time/Clock.h"

namespace platform {

// The fixed game tick: 60 per second whatever the display's refresh rate. Each frame the application
// asks how many ticks are due and runs that many; after a slow frame it catches up by at most
// maxTicksPerFrame, and time beyond that is dropped, never run as a burst later.
class TickScheduler {
  public:
    static constexpr int TICKS_PER_SECOND = 60;

    explicit TickScheduler(const Clock& clock, int maxTicksPerFrame = 4);

    int ticksDue();
    // Forgets the time since the last frame (after the game loop stood still, e.g. in the background).
    void resync();
    // Ticks handed out so far.
    std::int64_t tickCount() const { return _ticks; }

  private:
    const Clock& _clock;
    int _maxTicksPerFrame;
    std::int64_t _baseMs;
    std::int64_t _baseTicks = 0;
    std::int64_t _ticks = 0;
};

}  // namespace platform
