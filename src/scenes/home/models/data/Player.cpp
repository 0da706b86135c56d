/*
 * Moves the hero along one tick timeline that dash, walk home and roll share, while a separate
 * wall-clock timer flips its frames. `attack` builds a dash that ends in `arrive`, which raises
 * the combo, reports the targets and leaves the state at Continue, ready for another `attack` or
 * for `retreat`. The combo sets the pace of both dash and slash, and `retreat` puts it back to 0.
 * Starting a movement replaces the timeline, so only one runs at a time.
 */
#include "scenes/home/models/data/Player.h"

#include <algorithm>
#include <cmath>

#include "platform/time/TimelineBuilder.h"
#include "platform/time/TimerScheduler.h"

namespace scenes::home::models::data {

namespace {

using platform::Duration;
using platform::Ease;
using platform::TimelineBuilder;
using platform::TweenProperty;

constexpr const char* WALK_FRAMES[] = {"move1", "move2"};
constexpr const char* FIRST_HIT_FRAMES[] = {"attack21", "attack21", "attack22", "attack22", "attack23"};
constexpr const char* COMBO_FRAMES[] = {"attack11", "attack12", "attack13"};
constexpr int WALK_INTERVAL_MS = 500;
// The dash of a chain: 20 ticks for the first, one less for each further dash, never below 10.
constexpr int DASH_TICKS_FIRST = 20;
constexpr int DASH_TICKS_MIN = 10;
// The hero stops this far right of the monster it slashes.
constexpr float DASH_OFFSET_X = 50;
constexpr double RETREAT_PAUSE_S = 0.2;
constexpr double RETREAT_WALK_S = 0.2;
// The roll: turns, a rush to the right of the boss, a leap and a landing above the ground.
constexpr double ROLL_FIRST_TURN_S = 0.16;
constexpr double ROLL_TURNS_S = 0.5;
constexpr double ROLL_S = 0.66;
constexpr double ROLL_HALF_S = 0.33;
constexpr float ROLL_OFFSET_X = 100;

// Combo 0 gives 100 ms per frame, combo 4 gives 80, and from combo 10 on it stays at 50.
int attackIntervalMs(int combo) {
    return std::max(50, 100 - 5 * combo);
}

}  // namespace

Player::Player(platform::TimerScheduler& timers) : _timers(timers) {
    _targetList.reserve(1);
    _anime.reserve(32);
}

void Player::initialize(int id, const std::string& type, const platform::Point& position) {
    _id = id;
    _type = type;
    _position = position;
    _base = position;
    _scale = {SCALE, SCALE};
    _pivot = FOOT_DATA;
    _rotation = 0;
    _alpha = ALPHA_SHOWN;
    _foot = {0, 0};
    _zPosition = 0;
    _zSpeed = 0;
    _state = PlayerState::Wait;
    _tween = platform::Timeline();
    _targetList.clear();
    _targetId = 0;
    _combo = 0;
    _isAlive = true;
    // The walking frames take their first step only after a full interval, so a frame is set here;
    // `_type` must already be assigned, as the name starts with it.
    setAnime("move1");
    startWalking();
}

void Player::setCallbacks(AttackCallback onAttack, std::function<void()> onAttackComplete,
                          std::function<void()> onCompleteRollingAttack) {
    _onAttack = std::move(onAttack);
    _onAttackComplete = std::move(onAttackComplete);
    _onCompleteRollingAttack = std::move(onCompleteRollingAttack);
}

void Player::attack(int targetId, const platform::Point& targetPosition, std::span<Enemy* const> targetList) {
    _targetId = targetId;
    // The pointers are copied, so the caller's list may go away after the call, but the monsters
    // must stay valid until the dash arrives.
    _targetList.assign(targetList.begin(), targetList.end());
    _dashStart = _position;
    // Read once: the dash does not follow the monster if it moves afterwards.
    const platform::Point target{targetPosition.x + DASH_OFFSET_X, targetPosition.y};
    _dashMiddle = {(_dashStart.x + target.x) / 2, (_dashStart.y + target.y) / 2};
    // Combo 0 takes 20 ticks, combo 4 takes 16, combo 10 and above take 10. `_combo` still counts
    // the hits before this one, because `arrive` raises it only at the end.
    const int ticks = std::max(DASH_TICKS_FIRST - _combo, DASH_TICKS_MIN);
    TimelineBuilder dash(platform::TimeBase::Ticks);
    dash.tween(Duration::ticks(ticks),
               {to(TweenProperty::of(_position.x), target.x), to(TweenProperty::of(_position.y), target.y)},
               _combo == 0 ? Ease::BackIn : Ease::Linear);
    // The first dash stays on the ground; the others hop from monster to monster.
    if (_combo > 0) dash.onStep([this] { hop(); });
    _tween = dash.onComplete([this] { arrive(); }).build();
    if (_combo == 0) {
        startFrames(FIRST_HIT_FRAMES, false, attackIntervalMs(_combo), true);
    } else {
        startFrames(COMBO_FRAMES, false, attackIntervalMs(_combo), false);
    }
    _state = PlayerState::Attack;
}

// A parabola over the dash, 100 pixels high at its middle, measured on x (or on y for a vertical dash).
void Player::hop() {
    float from = _dashStart.x, middle = _dashMiddle.x, now = _position.x;
    if (_dashStart.x == _dashMiddle.x) {
        // Start and target coincide, so the division below would be by zero; the height is left as
        // it is.
        if (_dashStart.y == _dashMiddle.y) return;
        from = _dashStart.y;
        middle = _dashMiddle.y;
        now = _position.y;
    }
    // The ratio is 1 in size at both ends and 0 in the middle, with a sign that depends on the
    // direction and vanishes in the square. A dash from 0 to 200 has its middle at 100: at 50 the
    // ratio is 0.5 and the height 100 * 0.25 - 100 = -75.
    const float ratio = std::abs(now - middle) / (from - middle);
    _zPosition = HOP_HEIGHT * ratio * ratio - HOP_HEIGHT;
}

// The combo is raised before the callback, which therefore reads a count that includes this hit.
// The list is cleared and the state set after it, so the next `attack` has to wait until the
// callback has returned; started inside, it would lose its targets and its Attack state.
void Player::arrive() {
    ++_combo;
    if (_onAttack) _onAttack(_targetList);
    _targetList.clear();
    _zPosition = 0;
    _state = PlayerState::Continue;
}

void Player::retreat() {
    // Reset at once, not on reaching home, so that the next dash counts as the first of a chain.
    _combo = 0;
    _state = PlayerState::Retreat;
    _tween = TimelineBuilder(platform::TimeBase::Ticks)
                 .wait(Duration::seconds(RETREAT_PAUSE_S))
                 .tween(Duration::seconds(RETREAT_WALK_S), {to(TweenProperty::of(_position.x), _base.x),
                                                            to(TweenProperty::of(_position.y), _base.y)})
                 .onComplete([this] {
                     // The callback still sees Retreat; Wait is set after it and overrides any
                     // state it chose.
                     if (_onAttackComplete) _onAttackComplete();
                     _state = PlayerState::Wait;
                 })
                 .build();
}

// The state is not changed when the roll ends: it stays Attack until the callback or a later call
// such as `retreat` moves it on.
void Player::rollingAttack(int targetId, const platform::Point& targetPosition) {
    _targetId = targetId;
    _state = PlayerState::Attack;
    // The sprite turns about its body's centre while the shadow stays under its feet.
    movePivot(CENTER_DATA, FOOT_DATA);
    // One turn in 0.16 s, then three from 1080 in 0.5 s. 0 and 1080 look the same, so the jump
    // between them is not seen, and the sum of 0.66 s matches the rush and the two halves of the
    // leap.
    _rotation = 360;
    const platform::Point target{targetPosition.x + ROLL_OFFSET_X, targetPosition.y};
    _tween =
        TimelineBuilder(platform::TimeBase::Ticks)
            .parallel([this, target](TimelineBuilder& roll) {
                roll.serial([this](TimelineBuilder& turns) {
                    turns.tween(Duration::seconds(ROLL_FIRST_TURN_S), {to(TweenProperty::of(_rotation), 0)})
                        .call([this] {
                            setAnime("attack12");
                            _rotation = 1080;
                        })
                        .tween(Duration::seconds(ROLL_TURNS_S), {to(TweenProperty::of(_rotation), 0)});
                });
                roll.tween(Duration::seconds(ROLL_S), {to(TweenProperty::of(_position.x), target.x),
                                                       to(TweenProperty::of(_position.y), target.y)});
                roll.serial([this](TimelineBuilder& leap) {
                    leap.tween(Duration::seconds(ROLL_HALF_S), {to(TweenProperty::of(_zPosition), -200)},
                               Ease::SineOut)
                        .tween(Duration::seconds(ROLL_HALF_S), {to(TweenProperty::of(_zPosition), -40)},
                               Ease::SineIn);
                });
            })
            .call([this] {
                // `movePivot` ignores rotation, so it runs once the turns are back at 0. With
                // scale 3 it adds (6, 15) to the position, which puts the feet 106 right of and 15
                // below `targetPosition`, and the foot offset returns to 0.
                movePivot(FOOT_DATA, FOOT_DATA);
                setAnime("attack13");
                // A frame timer still running would replace the landing frame at its next step.
                _frameTimer.cancel();
                if (_onCompleteRollingAttack) _onCompleteRollingAttack();
            })
            .build();
}

void Player::update() {
    // In Wait and Continue the timeline rests, so a finished dash is not stepped again.
    if (_state == PlayerState::Attack || _state == PlayerState::Retreat) _tween.step();
}

void Player::dispose() {
    // Timer and timeline hold callbacks on `this`, so both are dropped here.
    _frameTimer.cancel();
    _tween = platform::Timeline();
}

void Player::startWalking() {
    startFrames(WALK_FRAMES, true, WALK_INTERVAL_MS, false);
}

void Player::startFrames(Frames frames, bool loops, int intervalMs, bool stepAtOnce) {
    // Only a view is kept, so the frame arrays must outlive the sequence; the constant arrays
    // above do.
    _frames = frames;
    _framesLoop = loops;
    // The first step adds one and so lands on frame 0.
    _frameIndex = -1;
    _frameTimer = _timers.every(intervalMs, [this] { stepFrame(); });
    if (stepAtOnce) stepFrame();
}

// On the last frame of a sequence that does not loop, the walk replaces `_frames`, the index and
// the timer, so nothing may rely on them after that.
void Player::stepFrame() {
    _frameIndex = (_frameIndex + 1) % static_cast<int>(_frames.size());
    setAnime(_frames[static_cast<std::size_t>(_frameIndex)]);
    // The last frame stays until the walking frames take their first step.
    if (!_framesLoop && _frameIndex == static_cast<int>(_frames.size()) - 1) startWalking();
}

void Player::setAnime(const char* frame) {
    // Reuses the buffer reserved in the constructor instead of building a new string at each flip.
    _anime.assign(_type).append("_").append(frame);
}

}  // namespace scenes::home::models::data
