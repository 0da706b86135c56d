#pragma once

#include <memory>

#include "platform/time/TimeBase.h"

namespace platform {

namespace detail {
class TimelineCore;
}

// A built timeline, owned by whoever steps it (made by TimelineBuilder). Destroying the handle or
// assigning another timeline to it kills the one it held; doing so from inside that timeline's own
// callback is safe. An empty handle does nothing.
class Timeline {
  public:
    Timeline() = default;
    explicit Timeline(std::shared_ptr<detail::TimelineCore> core) : _core(std::move(core)) {}
    Timeline(Timeline&& other) noexcept = default;
    Timeline& operator=(Timeline&& other) noexcept;
    ~Timeline();

    // One game tick: a tick timeline moves by one tick, a seconds timeline by 1/60 s. Stepping a
    // finished or killed timeline does nothing.
    void step();
    // One displayed frame of the given length: seconds timelines move by it, tick timelines by one tick.
    void advanceFrame(double seconds);
    void kill();

    bool running() const;
    bool finished() const;
    bool hasTarget(const void* target) const;
    TimeBase timeBase() const;

  private:
    friend class TweenHandle;
    std::shared_ptr<detail::TimelineCore> _core;
};

}  // namespace platform
