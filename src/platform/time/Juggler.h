#pragma once

#include <cstddef>
#include <vector>

#include "platform/time/Timeline.h"
#include "platform/time/TweenHandle.h"

namespace platform {

// Runs timelines on the display clock: the application advances it once per rendered frame by the
// frame's real length (see DisplayClock), and not at all while rendering is stopped, so everything on
// it stands still then. Seconds timelines move by the frame's length, tick timelines by one tick per
// frame. A timeline leaves the juggler when it ends or is killed.
class Juggler {
  public:
    Juggler();

    // Takes the timeline over; it first moves with the next advance.
    TweenHandle add(Timeline timeline);
    void advance(double seconds);
    // Kills every timeline that tweens a property of the target.
    void killTweensOf(const void* target);
    void killAll();
    std::size_t size() const;

  private:
    std::vector<Timeline> _running;
    std::vector<Timeline> _added;
};

}  // namespace platform
