/*
 * Places the cage at rest and plays its bounce, a tween over the scale that update steps once per
 * tick.
 */
#include "scenes/home/models/data/Cage.h"

#include "platform/time/TimelineBuilder.h"

namespace scenes::home::models::data {

void Cage::initialize(int id, const std::string& type, const platform::Point& position) {
    _id = id;
    _type = type;
    _position = position;
    _scale = {SCALE, SCALE};
    _pivot = {20, 40};
    _rotation = 0;
    _alpha = ALPHA_SHOWN;
    _zPosition = 0;
    _zSpeed = 0;
    _zAccel = 0;
    _tween = platform::Timeline();
}

void Cage::update() {
    _tween.step();
    // A finished tween is swapped for an empty one, ready for the next bounce.
    if (_tween.finished()) _tween = platform::Timeline();
}

void Cage::bounce() {
    using platform::Duration;
    using platform::Ease;
    using platform::TweenProperty;
    const auto scaleTo = [this](double x, double y) {
        return std::vector<platform::TweenTarget>{to(TweenProperty::of(_scale.x), x),
                                                  to(TweenProperty::of(_scale.y), y)};
    };
    // Back to rest first, so a bounce cut short cannot distort the next. The scale then goes from
    // 3 by 3 to 3.3 by 2.7, to 2.7 by 3.3 and back, in 0.4 s.
    _scale = {SCALE, SCALE};
    _tween = platform::TimelineBuilder(platform::TimeBase::Ticks)
                 .tween(Duration::seconds(0.1), scaleTo(3.3, 2.7), Ease::QuadOut)
                 .tween(Duration::seconds(0.2), scaleTo(2.7, 3.3), Ease::QuadInOut)
                 .tween(Duration::seconds(0.1), scaleTo(SCALE, SCALE), Ease::QuadOut)
                 .build();
}

}  // namespace scenes::home::models::data
