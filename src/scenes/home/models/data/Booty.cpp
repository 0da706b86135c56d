#include "scenes/home/models/data/Booty.h"

#include "platform/time/Ease.h"
#include "platform/time/Random.h"

namespace scenes::home::models::data {

namespace {

constexpr float SCALE = 2;
constexpr float GRAVITY = 0.5f;
// Heights are sums of float steps; this margin keeps the landing on the same tick everywhere.
constexpr float GROUND_EPSILON = 1e-3f;
// Each half of the squash takes 0.1 s.
constexpr int SQUASH_TICKS = 6;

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
}

void Booty::update() {
    switch (_state) {
        case BootyState::Appear:
            _zSpeed += GRAVITY;
            _zPosition += _zSpeed;
            _position.x += _speed.x;
            _position.y += _speed.y;
            // Landed: it keeps the height of this tick, a little below the ground line, and squashes.
            if (_zPosition > GROUND_EPSILON) {
                _count = 0;
                _state = BootyState::Landing;
            }
            break;
        case BootyState::Landing:
            ++_count;
            squash();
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

// Flat and wide in 0.1 s, easing out, then back in 0.1 s, easing in, over the first ticks on the ground.
void Booty::squash() {
    constexpr platform::Point FLAT{2.2f, 1.8f};
    if (_count > 2 * SQUASH_TICKS) return;
    const bool out = _count <= SQUASH_TICKS;
    const double t = static_cast<double>(out ? _count : _count - SQUASH_TICKS) / SQUASH_TICKS;
    const double eased = platform::applyEase(out ? platform::Ease::CubicOut : platform::Ease::CubicIn, t);
    const double k = out ? eased : 1 - eased;
    _scale = {static_cast<float>(SCALE + (FLAT.x - SCALE) * k),
              static_cast<float>(SCALE + (FLAT.y - SCALE) * k)};
}

}  // namespace scenes::home::models::data
