/*
 * Moves one monster through two phases, walking and flying, one step per update. Reaching KNOCK_X
 * ends the walk for good: the pivot moves to the picture's centre, a random speed is drawn and
 * onDefeated is called. The enemy then flies until the edge check clears its alive flag, and the
 * list that owns it disposes it, which stops the picture timer.
 */
#include "scenes/adventure/models/data/Enemy.h"

#include "models/data/MonsterData.h"
#include "platform/time/Random.h"
#include "platform/time/TimerScheduler.h"

namespace scenes::adventure::models::data {

namespace {

constexpr float START_X = -80;
constexpr float GROUND_Y = 610;
// From -80 at 10 per tick this takes 40 updates: an enemy made and first stepped at tick 101 is
// knocked away at tick 140, the tick of the first slash.
constexpr float KNOCK_X = 320;
constexpr float LEFT_EDGE = -50;
constexpr float RIGHT_EDGE = 690;
constexpr float SPIN_PER_TICK = 15;
constexpr float BOUNCE = -0.8f;

}  // namespace

Enemy::Enemy(int id, const ::models::data::MonsterData& data, float offsetX, float offsetY, int dir,
             platform::RandomSource& random, platform::TimerScheduler& timers)
    : _id(id), _data(data), _random(random), _animeList{data.id + "_1", data.id + "_2"}, _dir(dir) {
    _position = {START_X + offsetX, GROUND_Y + offsetY};
    _pivot = data.foot;
    _scale = {-4, 4};
    _rotation = 0;
    _foot = {0, 0};
    _animeId = timers.every(ANIME_INTERVAL_MS, [this] { _animeIndex = 1 - _animeIndex; });
}

void Enemy::dispose() {
    _animeId.cancel();
}

void Enemy::update() {
    if (_state == &EnemyState::MOVE) {
        _position.x += _speed.x;
        if (_position.x >= KNOCK_X) knockAway();
    } else {
        fly();
    }
}

// The pivot goes to the picture's centre, where it spins about, without moving the picture.
void Enemy::moveToCenterPivot() {
    const platform::Point& center = _data.center;
    const platform::Point& foot = _data.foot;
    // With a centre 10 above the foot and a scale of 4, y changes by -40 and _foot.y becomes 40,
    // the offset back to the foot point.
    _position.x += (center.x - foot.x) * _scale.x;
    _position.y += (center.y - foot.y) * _scale.y;
    _foot = {(foot.x - center.x) * _scale.x, (foot.y - center.y) * _scale.y};
    _pivot = center;
}

void Enemy::knockAway() {
    moveToCenterPivot();
    const double r1 = _random.next();
    const double r2 = _random.next();
    // Two random values of 0.5 with _dir at -1 give the speed (-10, -20), left and up, as y grows
    // downwards.
    _speed = {static_cast<float>(_dir * (5 + 10 * r1)), static_cast<float>(-15 - 10 * r2)};
    _state = &EnemyState::DEFEATED;
    if (onDefeated) onDefeated(_data.id);
}

void Enemy::fly() {
    _speed.y += static_cast<float>(0.5 + 0.5 * _random.next());
    _position.x += _speed.x;
    _position.y += _speed.y;
    _rotation += SPIN_PER_TICK * static_cast<float>(_dir);
    if (_position.y > GROUND_Y) {
        // Mirrors the overshoot to above the ground: y 615 at speed 10 becomes 605 at speed -8, so
        // a bounce keeps four fifths of the speed.
        _position.y = 2 * GROUND_Y - _position.y;
        _speed.y *= BOUNCE;
    }
    if (_position.x < LEFT_EDGE || _position.x > RIGHT_EDGE) _isAlive = false;
}

void Enemy::damage(int /*value*/) {
    _state = &EnemyState::DEFEATED;
    moveToCenterPivot();
    _speed = {static_cast<float>(_dir) * (_position.x + 540) / 50, 0};
}

}  // namespace scenes::adventure::models::data
