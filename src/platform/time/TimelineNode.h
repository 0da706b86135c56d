#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/time/Ease.h"
#include "platform/time/TweenProperty.h"

namespace platform::detail {

// What a running timeline shares with its steps: set when the timeline is killed from inside a callback,
// after which no step does any more work.
struct TimelineState {
    bool killed = false;
};

// One step or group of a timeline, advanced in the timeline's own unit (ticks or seconds).
class TimelineNode {
  public:
    static constexpr double STILL_RUNNING = -1;

    virtual ~TimelineNode() = default;

    // Advances by delta (zero or more); returns what is left of delta once this node has ended, or
    // STILL_RUNNING. A timed step begins only on a positive delta; a step without duration ends on any.
    virtual double advance(double delta, const TimelineState& state) = 0;
    // Back to the state before its first advance (for the next round of a loop).
    virtual void reset() = 0;
    // Total length; infinite for an endless loop.
    virtual double duration() const = 0;
    virtual void collectTargets(std::vector<const void*>& targets) const = 0;
};

using NodePtr = std::unique_ptr<TimelineNode>;

// A step of the given length that moves its targets along the ease and calls onProgress(eased progress)
// on every advance; with no targets and no callback it is a wait.
NodePtr makeTimedStep(double length, std::vector<TweenTarget> targets, Ease ease,
                      std::function<void(double)> onProgress);
NodePtr makeCall(std::function<void()> call);
NodePtr makeSerial(std::vector<NodePtr> children);
NodePtr makeParallel(std::vector<NodePtr> children);
// count <= 0 repeats for ever.
NodePtr makeLoop(int count, NodePtr body);

}  // namespace platform::detail
