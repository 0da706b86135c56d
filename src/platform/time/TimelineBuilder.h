#pragma once

#include <functional>
#include <vector>

#include "platform/time/Duration.h"
#include "platform/time/Ease.h"
#include "platform/time/TimeBase.h"
#include "platform/time/Timeline.h"
#include "platform/time/TimelineNode.h"
#include "platform/time/TweenProperty.h"

namespace platform {

// Builds a timeline: a series of steps, with nested serial, parallel and looping groups.
//
//   Timeline run = TimelineBuilder(TimeBase::Ticks)
//       .tween(Duration::ticks(60), {to(TweenProperty::of(x), 240)}, Ease::SineOut)
//       .parallel([&](TimelineBuilder& b) {
//           b.loop(16, [&](TimelineBuilder& l) { l.wait(Duration::ticks(10)).call(changeAnime); });
//           b.tween(Duration::seconds(0.5), {by(TweenProperty::of(y), -10)});
//       })
//       .call(next)
//       .build();
//
// On a tick timeline a step of k ticks that begins after tick t ends in tick t + k (seconds count
// round(s × 60) ticks), and a step without duration takes effect in the tick in which the step before it
// ends. Building allocates; stepping the built timeline does not.
class TimelineBuilder {
  public:
    using Steps = std::function<void(TimelineBuilder&)>;

    explicit TimelineBuilder(TimeBase base = TimeBase::Ticks);

    // Moves every target over the duration along the ease; a zero duration sets them at once.
    TimelineBuilder& tween(Duration duration, std::vector<TweenTarget> targets, Ease ease = Ease::Default);
    TimelineBuilder& wait(Duration duration);
    // A step without duration.
    TimelineBuilder& call(std::function<void()> call);
    // Calls onProgress with the eased progress (0 to 1) on every advance during the duration.
    TimelineBuilder& during(Duration duration, std::function<void(double)> onProgress,
                            Ease ease = Ease::Default);
    // The steps added inside run one after another / all at once (each added step is a branch) /
    // one after another, count times (count <= 0: for ever).
    TimelineBuilder& serial(const Steps& steps);
    TimelineBuilder& parallel(const Steps& branches);
    TimelineBuilder& loop(int count, const Steps& steps);
    // Called after every advance of the timeline, and when it ends, after the last one.
    TimelineBuilder& onStep(std::function<void()> callback);
    TimelineBuilder& onComplete(std::function<void()> callback);

    // The timeline of everything added; the builder is empty again afterwards.
    Timeline build();

  private:
    double length(Duration duration) const;
    void add(detail::NodePtr node);
    std::vector<detail::NodePtr> collect(const Steps& steps);

    TimeBase _base;
    std::vector<detail::NodePtr> _steps;
    std::function<void()> _onStep;
    std::function<void()> _onComplete;
};

}  // namespace platform
