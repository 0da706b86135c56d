/*
 * Implements the tree of steps that a timeline advances. A parent gives a child a delta and gets
 * back either a negative value, when the child needs more time, or the unused part, which a series
 * passes to its next step so that no time is lost between them. Progress is stored in the nodes
 * themselves, and reset() rewinds it for a loop's next round. Once the timeline is killed, the
 * groups return without advancing further children.
 */
#include "platform/time/TimelineNode.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform::detail {

namespace {

// Seconds summed frame by frame drift a little below the length (twelve 1/60 s make 0.19999...).
constexpr double END_TOLERANCE = 1e-9;

class TimedStep final : public TimelineNode {
  public:
    TimedStep(double length, std::vector<TweenTarget> targets, Ease ease,
              std::function<void(double)> onProgress)
        : _length(length), _ease(ease), _onProgress(std::move(onProgress)) {
        _moves.reserve(targets.size());
        for (auto& target : targets) _moves.push_back({std::move(target), 0, 0});
    }

    // With length 2 and deltas of 1, progress is the ease at 0.5, then exactly 1 with 0 left over.
    // With length 0.05 and a delta of 0.08, the step begins and ends in one call and gives back
    // about 0.03.
    double advance(double delta, const TimelineState& state) override {
        if (!_begun) {
            // Without time to spend, the start values aren't read yet; that waits for the next
            // advance.
            if (delta <= 0 && _length > 0) return STILL_RUNNING;
            _begun = true;
            // Relative moves count from the value at the moment the step begins.
            for (auto& move : _moves) {
                move.from = move.target.property.get();
                move.to = move.target.relative ? move.from + move.target.value : move.target.value;
            }
        }
        _elapsed += delta;
        // A zero length always counts as ended, so the division below never meets a zero divisor.
        const bool ended = _elapsed >= _length - END_TOLERANCE;
        const double progress = ended ? 1 : applyEase(_ease, _elapsed / _length);
        for (auto& move : _moves) {
            // The last value is set directly, so rounding in the interpolation can't leave the
            // property just beside its goal.
            move.target.property.set(ended ? move.to : move.from + (move.to - move.from) * progress);
            // If setting a value killed the timeline, the remaining targets keep their values and
            // onProgress isn't called.
            if (state.killed) return STILL_RUNNING;
        }
        if (_onProgress) _onProgress(progress);
        // The tolerance may end a step slightly early. The difference is then negative, which a
        // parent would take for still running, hence the floor of 0.
        return ended ? std::max(_elapsed - _length, 0.0) : STILL_RUNNING;
    }

    // The from and to values need no clearing, since the next beginning reads them anew: a
    // relative move by 10, looped three times, adds up to 30.
    void reset() override {
        _begun = false;
        _elapsed = 0;
    }

    double duration() const override { return _length; }

    void collectTargets(std::vector<const void*>& targets) const override {
        for (const auto& move : _moves) targets.push_back(move.target.property.target());
    }

  private:
    struct Move {
        TweenTarget target;
        double from;
        double to;
    };

    double _length;
    Ease _ease;
    std::function<void(double)> _onProgress;
    std::vector<Move> _moves;
    double _elapsed = 0;
    bool _begun = false;
};

class Call final : public TimelineNode {
  public:
    explicit Call(std::function<void()> call) : _call(std::move(call)) {}

    double advance(double delta, const TimelineState&) override {
        if (_call) _call();
        // A call takes no time, so the whole delta goes on to the next step.
        return delta;
    }
    void reset() override {}
    double duration() const override { return 0; }
    void collectTargets(std::vector<const void*>&) const override {}

  private:
    std::function<void()> _call;
};

class Group : public TimelineNode {
  public:
    explicit Group(std::vector<NodePtr> children) : _children(std::move(children)) {}

    void collectTargets(std::vector<const void*>& targets) const override {
        for (const auto& child : _children) child->collectTargets(targets);
    }

  protected:
    std::vector<NodePtr> _children;
};

class Serial final : public Group {
  public:
    explicit Serial(std::vector<NodePtr> children) : Group(std::move(children)) {
        for (const auto& child : _children) _duration += child->duration();
    }

    // Goes on even with a leftover of 0, so a call placed after a wait runs in the same advance in
    // which the wait ends. A delta of 5 over waits of 2 and 2 returns 1; an empty series returns
    // the delta unchanged.
    double advance(double delta, const TimelineState& state) override {
        while (_current < _children.size()) {
            const double left = _children[_current]->advance(delta, state);
            if (state.killed || left < 0) return STILL_RUNNING;
            delta = left;
            ++_current;
        }
        return delta;
    }

    void reset() override {
        for (auto& child : _children) child->reset();
        _current = 0;
    }

    double duration() const override { return _duration; }

  private:
    std::size_t _current = 0;
    double _duration = 0;
};

class Parallel final : public Group {
  public:
    explicit Parallel(std::vector<NodePtr> children)
        : Group(std::move(children)), _ended(_children.size(), 0) {
        for (const auto& child : _children) _duration = std::max(_duration, child->duration());
    }

    // Branches are advanced in the order they were listed, so those that end in the same tick take
    // effect in that order.
    double advance(double delta, const TimelineState& state) override {
        bool allEnded = true;
        double left = delta;
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (_ended[i]) continue;
            const double childLeft = _children[i]->advance(delta, state);
            if (state.killed) return STILL_RUNNING;
            if (childLeft < 0) {
                allEnded = false;
            } else {
                _ended[i] = 1;
                // The branch that ends last decides what is left: with a delta of 5, branches of 2
                // and 4 leave 3 and 1, and the group returns 1.
                left = std::min(left, childLeft);
            }
        }
        return allEnded ? left : STILL_RUNNING;
    }

    void reset() override {
        for (auto& child : _children) child->reset();
        std::fill(_ended.begin(), _ended.end(), 0);
    }

    double duration() const override { return _duration; }

  private:
    std::vector<char> _ended;
    double _duration = 0;
};

class Loop final : public TimelineNode {
  public:
    // Members are initialised in declaration order, so _body already holds the node when its
    // duration is read.
    Loop(int count, NodePtr body) : _count(count), _body(std::move(body)), _bodyDuration(_body->duration()) {}

    // The leftover of one round feeds the next: a delta of 5 over a body of 2 completes two rounds
    // and spends 1 in a third, if there is one. A counted loop of steps without duration runs all
    // its rounds in one advance.
    double advance(double delta, const TimelineState& state) override {
        for (;;) {
            const double left = _body->advance(delta, state);
            if (state.killed || left < 0) return STILL_RUNNING;
            ++_round;
            if (endless()) {
                // Keeps the counter from overflowing in a loop that never ends.
                _round = 0;
            } else if (_round >= _count) {
                // The body stays as it ended; the loop's own reset() rewinds it if an outer loop
                // comes round again.
                return left;
            }
            _body->reset();
            // An endless loop of steps without duration would never give the time back: one round per
            // advance.
            if (endless() && _bodyDuration <= 0) return STILL_RUNNING;
            delta = left;
        }
    }

    void reset() override {
        _body->reset();
        _round = 0;
    }

    double duration() const override {
        return endless() ? std::numeric_limits<double>::infinity() : _bodyDuration * _count;
    }

    void collectTargets(std::vector<const void*>& targets) const override { _body->collectTargets(targets); }

  private:
    bool endless() const { return _count <= 0; }

    int _count;
    NodePtr _body;
    double _bodyDuration;
    int _round = 0;
};

}  // namespace

NodePtr makeTimedStep(double length, std::vector<TweenTarget> targets, Ease ease,
                      std::function<void(double)> onProgress) {
    return std::make_unique<TimedStep>(length, std::move(targets), ease, std::move(onProgress));
}

NodePtr makeCall(std::function<void()> call) {
    return std::make_unique<Call>(std::move(call));
}

NodePtr makeSerial(std::vector<NodePtr> children) {
    return std::make_unique<Serial>(std::move(children));
}

NodePtr makeParallel(std::vector<NodePtr> children) {
    return std::make_unique<Parallel>(std::move(children));
}

NodePtr makeLoop(int count, NodePtr body) {
    return std::make_unique<Loop>(count, std::move(body));
}

}  // namespace platform::detail
