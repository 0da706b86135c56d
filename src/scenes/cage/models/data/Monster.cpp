#include "scenes/cage/models/data/Monster.h"

#include <cmath>
#include <numbers>

#include "platform/time/Random.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/cage/models/data/MonsterState.h"

namespace scenes::cage::models::data {

namespace {

constexpr std::int64_t WAIT_TICKS_MAX = 1800;
constexpr std::int64_t REST_TICKS_MIN = 600;
constexpr std::int64_t WALK_TICKS = 600;
constexpr std::int64_t PAUSE_TICKS = 120;
constexpr double WALK_SECONDS = 10;
constexpr double TICK_SECONDS = 1.0 / 60;
constexpr double STEP = 100;
constexpr int HOPS = 3;
constexpr double HOP_SPEED = -2;
constexpr double GRAVITY = 0.1;
constexpr std::int64_t ANIME_MS = 500;

// int(n × r): a whole number from 0 up to n - 1, whatever the source gives.
std::int64_t below(std::int64_t n, double r) {
    if (!(r > 0)) return 0;
    const double scaled = std::floor(static_cast<double>(n) * r);
    return scaled >= static_cast<double>(n) ? n - 1 : static_cast<std::int64_t>(scaled);
}

// A walk target that would leave the area along one axis steps the other way along that axis.
double mirrored(double from, double step, double low, double high) {
    const double to = from + step;
    return to < low || to > high ? from - step : to;
}

}  // namespace

Monster::Monster(int id, MonsterParam param, platform::RandomSource& random, platform::TimerScheduler& timers)
    : Movable(id), _param(std::move(param)), _random(random), _timers(timers), _state(&MonsterState::WAIT) {
    // Two draws, so that the start is anywhere in the area and not on its diagonal.
    const double x = _random.next();
    const double y = _random.next();
    _position = {static_cast<float>(AREA.x + AREA.width * x), static_cast<float>(AREA.y + AREA.height * y)};
    _pivot = _param.foot;
    _scale = {_random.next() < 0.5 ? SCALE_DEFAULT : -SCALE_DEFAULT, SCALE_DEFAULT};
    _count = below(WAIT_TICKS_MAX, _random.next());
    _target = _position;
    initAnimeList(_random.next());
}

void Monster::initAnimeList(double delayDraw) {
    _animeList = {_param.type + "_1", _param.type + "_2"};
    _animeIndex = 0;
    _animeId = _timers.after(below(ANIME_MS, delayDraw), [this] {
        changeAnime();
        _animeId = _timers.every(ANIME_MS, [this] { changeAnime(); });
    });
}

void Monster::changeAnime() {
    _animeIndex = 1 - _animeIndex;
}

void Monster::dispose() {
    _animeId.cancel();
}

void Monster::update() {
    if (_state == &MonsterState::WAIT) {
        updateWait();
    } else if (_state == &MonsterState::WALK) {
        updateWalk();
    } else if (_state == &MonsterState::TWEET) {
        updateTweet();
    } else if (_state == &MonsterState::JUMP) {
        updateJump();
    }
}

// A first count of 0 goes below 0 here and never meets 0: that monster stands until it is tapped.
void Monster::updateWait() {
    if (--_count == 0) setOff();
}

void Monster::setOff() {
    const double angle = 2 * std::numbers::pi * _random.next();
    const double x = _position.x;
    const double y = _position.y;
    _target = {static_cast<float>(mirrored(x, STEP * std::cos(angle), AREA.x, AREA.x + AREA.width)),
               static_cast<float>(mirrored(y, STEP * std::sin(angle), AREA.y, AREA.y + AREA.height))};
    // The pictures face left; walking right shows them mirrored.
    if (_target.x < _position.x) {
        _scale.x = SCALE_DEFAULT;
    } else if (_target.x > _position.x) {
        _scale.x = -SCALE_DEFAULT;
    }
    _walkFrom = _position;
    _tween = platform::ValueTween(0, 1, WALK_SECONDS, platform::Ease::QuadInOut);
    _count = WALK_TICKS;
    _state = &MonsterState::WALK;
}

void Monster::updateWalk() {
    if (--_count > 0) {
        const double progress = _tween.advance(TICK_SECONDS);
        _position = {static_cast<float>(_walkFrom.x + (_target.x - _walkFrom.x) * progress),
                     static_cast<float>(_walkFrom.y + (_target.y - _walkFrom.y) * progress)};
        return;
    }
    _position = _target;
    _count = PAUSE_TICKS;
    _state = &MonsterState::TWEET;
}

void Monster::updateTweet() {
    if (--_count > 0) return;
    rest();
    finishTweet();
}

// The height is summed tick by tick in doubles, as the hop is defined: its landings fall on the 39th,
// 77th and 115th tick. The second hop meets the ground a hair's breadth short of 0 on its 37th tick,
// so a test with a tolerance would land it a tick early.
void Monster::updateJump() {
    _zSpeed += GRAVITY;
    _zPosition += _zSpeed;
    if (_zPosition <= 0) return;
    if (--_count > 0) {
        _zSpeed = -_zSpeed;
        _zPosition = -_zPosition;
        return;
    }
    _zPosition = 0;
    rest();
    finishTweet();
}

void Monster::startJump() {
    if (_state == &MonsterState::JUMP) return;
    if (_state == &MonsterState::TWEET) finishTweet();
    _count = HOPS;
    _zSpeed = HOP_SPEED;
    _state = &MonsterState::JUMP;
}

void Monster::rest() {
    _count = REST_TICKS_MIN + below(WAIT_TICKS_MAX, _random.next());
    _state = &MonsterState::WAIT;
}

void Monster::finishTweet() {
    if (onFinishTweet) onFinishTweet(_id);
}

}  // namespace scenes::cage::models::data
