#pragma once

#include <memory>

namespace platform {

namespace detail {
class TimelineCore;
}
class Timeline;

// A weak reference to a timeline that something else owns (a juggler): kills it, or tells whether it
// still runs. Outliving the timeline is harmless.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(const Timeline& timeline);

    void kill();
    bool running() const;

  private:
    std::weak_ptr<detail::TimelineCore> _core;
};

}  // namespace platform
