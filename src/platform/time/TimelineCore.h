#pragma once

#include <functional>
#include <vector>

#include "platform/time/TimeBase.h"
#include "platform/time/TimelineNode.h"

namespace platform::detail {

// The shared state behind a Timeline handle. A running advance keeps it alive, so that a callback may
// drop or replace the handle that owns it.
class TimelineCore {
  public:
    TimelineCore(TimeBase base, NodePtr root, std::function<void()> onStep, std::function<void()> onComplete);

    void advance(double delta);
    void kill() { _state.killed = true; }
    bool running() const { return !_state.killed && !_finished; }
    bool finished() const { return _finished; }
    bool hasTarget(const void* target) const;
    TimeBase timeBase() const { return _base; }

  private:
    TimeBase _base;
    NodePtr _root;
    std::function<void()> _onStep;
    std::function<void()> _onComplete;
    std::vector<const void*> _targets;
    TimelineState _state;
    bool _finished = false;
    bool _advancing = false;
};

}  // namespace platform::detail
