#include "scenes/home/models/data/Enemy.h"

#include "ScreenUtil.h"
#include "platform/time/Random.h"
#include "platform/time/TimerScheduler.h"

namespace scenes::home::models::data {

namespace {

constexpr float FIELD_WIDTH = 640;
constexpr float FIELD_MIDDLE_Y = 480;
constexpr float STAND_MIDDLE_Y = 500;
constexpr int MIDDLE_LINE = 2;
// A monster beyond these x has left the field.
constexpr float LEAVE_LEFT = -50;
constexpr float LEAVE_RIGHT = FIELD_WIDTH + 50;
// Monsters standing left of this x are knocked to the left, the others over the hero to the right.
constexpr float KNOCK_SPLIT_X = 200;

}  // namespace

Enemy::Enemy(platform::RandomSource& random, platform::TimerScheduler& timers)
    : _random(random), _timers(timers) {}

platform::Point Enemy::standOf(int lineId, int order) {
    const float centre = static_cast<float>(ScreenUtil::gameCenter().x);
    const float shift = lineId % 2 == 0 ? OFFSET_X : 0;
    return {centre - RANGE_X * static_cast<float>(order) - shift,
            STAND_MIDDLE_Y + RANGE_Y * static_cast<float>(lineId - MIDDLE_LINE)};
}

void Enemy::initialize(int id, const EnemyParam& param, const EnemyLocation& location, bool stable) {
    _id = id;
    _param = param;
    _location = location;
    _state = stable ? &EnemyState::APPEAR : &EnemyState::WAIT;
    _speed = {static_cast<float>(10 + 20 * _random.next()), 0};
    _moveTarget = standOf(_location.lineId(), _location.order());
    _position = {LEAVE_LEFT, _moveTarget.y};
    _pivot = _param.foot();
    _scale = {-SCALE_DEFAULT, SCALE_DEFAULT};
    _rotation = 0;
    _alpha = ALPHA_SHOWN;
    _foot = {0, 0};
    _zPosition = 0;
    _zSpeed = 0;
    _zAccel = 0;
    _vRotation = 0;
    _isAlive = true;
    _isTargeted = false;
    _isCapturable = true;
    _bounceCount = 0;
    _bounceLimit = 0;
    _shakeCount = 0;
    if (stable) _position.x = _moveTarget.x;
    _frames[0].assign(_param.type()).append("_1");
    _frames[1].assign(_param.type()).append("_2");
    _frameIndex = 0;
    startFrameTimer();
}

void Enemy::startFrameTimer() {
    const auto firstFlipMs = static_cast<std::int64_t>(FRAME_INTERVAL_MS * _random.next());
    _frameTimer = _timers.after(firstFlipMs, [this] {
        flipFrame();
        _frameTimer = _timers.every(FRAME_INTERVAL_MS, [this] { flipFrame(); });
    });
}

bool Enemy::isStanding() const {
    return _state == &EnemyState::APPEAR || _state == &EnemyState::WAIT || _state == &EnemyState::DAMAGED ||
           _state == &EnemyState::RESERVED;
}

void Enemy::update() {
    if (_state == &EnemyState::APPEAR) {
        _position.x += _speed.x;
        if (_position.x > _moveTarget.x) {
            _position.x = _moveTarget.x;
            _state = &EnemyState::WAIT;
        }
    } else if (_state == &EnemyState::WAIT) {
        _moveTarget.x = standOf(_location.lineId(), _location.order()).x;
        if (_position.x < _moveTarget.x) _state = &EnemyState::APPEAR;
    } else if (_state == &EnemyState::DAMAGED) {
        if (shake()) _state = &EnemyState::WAIT;
    } else if (_state == &EnemyState::RESERVED) {
        shake();
    } else {
        updateFlight();
    }
}

// The count is compared before it grows: the 22nd step finds it above 20 and puts the monster back on
// the point where the hit caught it.
bool Enemy::shake() {
    const bool done = _shakeCount > SHAKE_COUNT;
    _position.x = done ? _moveTarget.x : _moveTarget.x + static_cast<float>(20 * _random.next() - 10);
    ++_shakeCount;
    return done;
}

void Enemy::updateFlight() {
    _position.x += _speed.x;
    _position.y += _speed.y;
    _zSpeed += _zAccel;
    _zPosition += _zSpeed;
    _rotation += _vRotation;
    if ((_position.x < 0 || _position.x > FIELD_WIDTH) && _bounceCount < _bounceLimit) {
        ++_bounceCount;
        _speed.x = -_speed.x;
    }
    // The height is a sum of float steps that returns to 0 after 49 of them and is above 12 after 50: a
    // margin keeps the landing on the 50th step on every machine.
    constexpr float GROUND_EPSILON = 0.5f;
    if (_state == &EnemyState::CAPTURED && _zPosition > GROUND_EPSILON) _isAlive = false;
    if (_position.x < LEAVE_LEFT || _position.x > LEAVE_RIGHT) {
        if (_state == &EnemyState::INVOLVED) {
            _speed = {0, 0};
            _zAccel = 0;
            _zSpeed = 0;
            _vRotation = 0;
        } else {
            _isAlive = false;
        }
    }
}

void Enemy::damage(std::int64_t value) {
    // A monster already flying off keeps its outcome.
    if (!isStanding()) return;
    _param.damage(value);
    if (_param.currentHp() > 0) {
        _moveTarget = _position;
        _state = &EnemyState::DAMAGED;
        _shakeCount = 0;
        _isTargeted = false;
        return;
    }
    const bool captured = _isCapturable && 100 * _random.next() < _param.capture();
    _state = captured ? &EnemyState::CAPTURED : &EnemyState::DEFEATED;
    _bounceLimit = captured ? 1 : 0;
    pivotToCenter();
    startFlight();
}

void Enemy::reserveDamage(std::int64_t) {
    _state = &EnemyState::RESERVED;
    _shakeCount = 0;
}

void Enemy::tempBlow() {
    _state = &EnemyState::INVOLVED;
    _bounceLimit = 0;
    pivotToCenter();
    startFlight();
}

void Enemy::pivotToCenter() {
    movePivot(_param.center(), _param.foot());
}

void Enemy::startFlight() {
    constexpr auto steps = static_cast<float>(FLIGHT_STEPS);
    if (_state == &EnemyState::CAPTURED) {
        // Towards the left edge, one bounce, and down beside the cage.
        _speed = {-(_position.x + FIELD_WIDTH - 100) / steps, (FIELD_MIDDLE_Y - 40 - _position.y) / steps};
        _vRotation = -15;
    } else {
        const bool left = _position.x < KNOCK_SPLIT_X;
        _speed = {left ? -10.0f : 10.0f, std::clamp((_position.y - STAND_MIDDLE_Y) / 1000, -0.2f, 0.2f)};
        _vRotation = left ? -15.0f : 15.0f;
    }
    _zAccel = static_cast<float>(0.5 + _random.next());
    _zSpeed = -0.5f * _zAccel * steps;
}

}  // namespace scenes::home::models::data
