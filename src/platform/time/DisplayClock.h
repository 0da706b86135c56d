#pragma once

#include <cstdint>

#include "platform/time/Clock.h"

namespace platform {

// The time of rendered frames. It moves by real time only while rendering runs: the first frame after
// start() counts from start(), so a stop of any length leaves no jump behind.
//
// Per rendered frame the application calls juggler.advance(displayClock.frame()).
class DisplayClock {
  public:
    // A frame longer than maxFrameSeconds (a stall) counts as that long.
    explicit DisplayClock(const Clock& clock, double maxFrameSeconds = 0.25);

    void start();
    void stop();
    bool running() const { return _running; }
    // Seconds since the previous frame (or since start()); 0 while stopped.
    double frame();

  private:
    const Clock& _clock;
    double _maxFrameSeconds;
    std::int64_t _lastMs = 0;
    bool _running = false;
};

}  // namespace platform
