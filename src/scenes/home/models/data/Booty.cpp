#include "scenes/home/models/data/Booty.h"

#include "platform/time/Random.h"
#include "platform/time/TimelineBuilder.h"

namespace scenes::home::models::data {

namespace {

constexpr float SCALE = 2;
constexpr float GRAVITY = 0.5f;
// Heights are sums of float steps; this margin keeps the landing on the same tick everywhere.
constexpr float GROUND_EPSILON = 1e-3f;

}  // namespace

void Booty::initialize(int id, const std::string& type, const platform::Point& position) {
    _id = id;
    _type.assign(type);
    _position = position;
    _scale = {SCALE, SCALE};
    _pivot = {12, 24};
    _rotation = 0;
    _alpha = ALPHA_SHOWN;
    _foot = {0, 0};
    const double r1 = _random.next();
    const double r2 = _random.next();
    const double r3 = _random.next();
    _speed = {static_cast<float>(5 + 5 * r1), static_cast<float>(2 * r2 - 1)};
    _zPosition = 0;
    _zSpeed = static_cast<float>(-5 * (1 + r3));
    _state = BootyState::Appear;
    _count = 0;
    _isAlive = true;
    _squash = platform::Timeline();
}

void Booty::update() {
    switch (_state) {
        case BootyState::Appear:
            _zSpeed += GRAVITY;
            _zPosition += _zSpeed;
            _position.x += _speed.x;
            _position.y += _speed.y;
            if (_zPosition > GROUND_EPSILON) land();
            break;
        case BootyState::Landing:
            ++_count;
            _squash.step();
            if (_count >= LANDING_TICKS) {
                _count = 0;
                _state = BootyState::Fadeout;
            }
            break;
        case BootyState::Fadeout:
            ++_count;
            _alpha = static_cast<float>(FADEOUT_TICKS - _count) / FADEOUT_TICKS;
            if (_count >= FADEOUT_TICKS) _isAlive = false;
            break;
    }
}

// The bag keeps the height of its landing tick, a little below the ground line, and squashes once.
void Booty::land() {
    using platform::TweenProperty;
    _count = 0;
    _state = BootyState::Landing;
    _squash = platform::TimelineBuilder(platform::TimeBase::Ticks)
                  .tween(platform::Duration::seconds(0.1),
                         {to(TweenProperty::of(_scale.x), 2.2), to(TweenProperty::of(_scale.y), 1.8)},
                         platform::Ease::CubicOut)
                  .tween(platform::Duration::seconds(0.1),
                         {to(TweenProperty::of(_scale.x), SCALE), to(TweenProperty::of(_scale.y), SCALE)},
                         platform::Ease::CubicIn)
                  .build();
}

}  // namespace scenes::home::models::data
