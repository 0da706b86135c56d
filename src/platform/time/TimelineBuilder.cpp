/*
 * Gathers nodes in _steps until build() wraps them in one serial root. Nested groups use the same
 * builder: collect() swaps in an empty list, lets the given function fill it, then puts the outer
 * list back.
 */
#include "platform/time/TimelineBuilder.h"

#include <memory>
#include <utility>

#include "platform/time/TimelineCore.h"

namespace platform {

TimelineBuilder::TimelineBuilder(TimeBase base) : _base(base) {}

TimelineBuilder& TimelineBuilder::tween(Duration duration, std::vector<TweenTarget> targets, Ease ease) {
    add(detail::makeTimedStep(length(duration), std::move(targets), ease, {}));
    return *this;
}

TimelineBuilder& TimelineBuilder::wait(Duration duration) {
    add(detail::makeTimedStep(length(duration), {}, Ease::Default, {}));
    return *this;
}

TimelineBuilder& TimelineBuilder::call(std::function<void()> call) {
    add(detail::makeCall(std::move(call)));
    return *this;
}

TimelineBuilder& TimelineBuilder::during(Duration duration, std::function<void(double)> onProgress,
                                         Ease ease) {
    add(detail::makeTimedStep(length(duration), {}, ease, std::move(onProgress)));
    return *this;
}

TimelineBuilder& TimelineBuilder::serial(const Steps& steps) {
    add(detail::makeSerial(collect(steps)));
    return *this;
}

TimelineBuilder& TimelineBuilder::parallel(const Steps& branches) {
    add(detail::makeParallel(collect(branches)));
    return *this;
}

TimelineBuilder& TimelineBuilder::loop(int count, const Steps& steps) {
    add(detail::makeLoop(count, detail::makeSerial(collect(steps))));
    return *this;
}

// There is one such callback for the whole timeline: a later call replaces the earlier one, even
// when made inside a nested group.
TimelineBuilder& TimelineBuilder::onStep(std::function<void()> callback) {
    _onStep = std::move(callback);
    return *this;
}

TimelineBuilder& TimelineBuilder::onComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Timeline TimelineBuilder::build() {
    // std::exchange leaves the list and both callbacks empty for certain, which a plain move of a
    // std::function doesn't promise. The time base is kept for the next build.
    auto core =
        std::make_shared<detail::TimelineCore>(_base, detail::makeSerial(std::exchange(_steps, {})),
                                               std::exchange(_onStep, {}), std::exchange(_onComplete, {}));
    return Timeline(std::move(core));
}

double TimelineBuilder::length(Duration duration) const {
    // Each length is fixed in the timeline's unit when its step is added: half a second becomes 30
    // on a tick timeline and stays 0.5 on a seconds one.
    return _base == TimeBase::Ticks ? static_cast<double>(duration.inTicks()) : duration.inSeconds();
}

void TimelineBuilder::add(detail::NodePtr node) {
    _steps.push_back(std::move(node));
}

// Runs steps against this builder with an empty list of steps, and gives back what they added.
std::vector<detail::NodePtr> TimelineBuilder::collect(const Steps& steps) {
    std::vector<detail::NodePtr> outer = std::exchange(_steps, {});
    if (steps) steps(*this);
    return std::exchange(_steps, std::move(outer));
}

}  // namespace platform
