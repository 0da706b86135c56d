/*
 * Drives a tree of nodes through a core shared with the handle. The handle turns a tick or frame
 * into a delta in the timeline's unit; the core advances the root with it, then calls the step and
 * completion callbacks. Killing only sets a flag, which is tested again after callbacks have run.
 */
#include "platform/time/Timeline.h"

#include <algorithm>

#include "platform/time/Duration.h"
#include "platform/time/TimelineCore.h"

namespace platform {

namespace detail {

TimelineCore::TimelineCore(TimeBase base, NodePtr root, std::function<void()> onStep,
                           std::function<void()> onComplete)
    : _base(base), _root(std::move(root)), _onStep(std::move(onStep)), _onComplete(std::move(onComplete)) {
    _root->collectTargets(_targets);
}

void TimelineCore::advance(double delta) {
    // A callback that steps its own timeline again has no effect, so no node is entered twice.
    if (!running() || _advancing) return;
    _advancing = true;
    const double left = _root->advance(delta, _state);
    if (!_state.killed && _onStep) _onStep();
    // A leftover of 0 is an end too. The flag is set first, so running() is already false inside
    // the completion callback.
    if (!_state.killed && left >= 0) {
        _finished = true;
        if (_onComplete) _onComplete();
    }
    _advancing = false;
}

bool TimelineCore::hasTarget(const void* target) const {
    return std::find(_targets.begin(), _targets.end(), target) != _targets.end();
}

}  // namespace detail

Timeline& Timeline::operator=(Timeline&& other) noexcept {
    if (this != &other) {
        // An advance in progress may hold its own reference to the old core, so dropping ours
        // wouldn't stop it.
        kill();
        _core = std::move(other._core);
    }
    return *this;
}

Timeline::~Timeline() {
    kill();
}

void Timeline::step() {
    if (!_core) return;
    advanceFrame(1.0 / Duration::TICKS_PER_SECOND);
}

void Timeline::advanceFrame(double seconds) {
    // The local reference keeps the core alive while its callbacks run, even if they replace this handle.
    const std::shared_ptr<detail::TimelineCore> core = _core;
    if (!core) return;
    core->advance(core->timeBase() == TimeBase::Ticks ? 1.0 : seconds);
}

void Timeline::kill() {
    if (_core) _core->kill();
}

bool Timeline::running() const {
    return _core && _core->running();
}
bool Timeline::finished() const {
    return _core && _core->finished();
}
bool Timeline::hasTarget(const void* target) const {
    return _core && _core->hasTarget(target);
}
TimeBase Timeline::timeBase() const {
    return _core ? _core->timeBase() : TimeBase::Ticks;
}

}  // namespace platform
