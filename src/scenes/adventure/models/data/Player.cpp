/*
 * Runs the hero through a chain of timelines held in one field: the constructor starts the entry,
 * and the last call of the entry, the slashes and the jump starts the next stage. update()
 * advances the current timeline by one tick, and its callbacks and tweens change the position,
 * pivot, rotation and frame name, which the field view then reads. Sounds and the end of the roll
 * go out through the two public callbacks. Walking off is not part of the chain; it begins when
 * continueWalk is called.
 */
#include "scenes/adventure/models/data/Player.h"

#include "core/sound/SoundConst.h"
#include "platform/time/Random.h"
#include "platform/time/TimelineBuilder.h"

namespace scenes::adventure::models::data {

namespace {

using platform::Duration;
using platform::Ease;
using platform::TimelineBuilder;
using platform::TweenProperty;

const std::string& SOUND_SLASH = core::sound::SoundConst::SE_ATTACK;
const std::string& SOUND_FALL = core::sound::SoundConst::SE_BOSSFALL;
// The order must match the Word enum, whose values index this list: ATTACK3 is 8 and picks
// "attack3".
constexpr const char* WORDS[] = {"move1",    "move2",    "attack11", "attack12", "attack13",
                                 "attack21", "attack22", "attack23", "attack3"};
constexpr platform::Point FOOT{20, 32};
constexpr platform::Point CENTER{18, 27};
constexpr float GROUND_Y = 610;

Duration ticks(int count) {
    return Duration::ticks(count);
}

}  // namespace

Player::Player(int id, std::string type, int waveNum, platform::RandomSource& random)
    : _id(id), _type(std::move(type)), _waveNum(waveNum), _random(random) {
    // The names must exist before setAnime, which keeps a pointer into _frames. The timelines also
    // capture this, so the hero must stay at one address.
    for (int word = 0; word < WORD_COUNT; ++word) _frames[word] = _type + "_" + WORDS[word];
    _center = CENTER;
    _foot = FOOT;
    _pivot = FOOT;
    _position = {720, GROUND_Y};
    _scale = {4, 4};
    _rotation = 0;
    setAnime(MOVE1);
    startEntry();
}

void Player::update(int frame) {
    _frame = frame;
    // The last call of a stage replaces _tween from inside this step.
    _tween.step();
}

void Player::stopAnime() {
    _tween.kill();
}

void Player::toggle() {
    _animeIndex = 1 - _animeIndex;
    setAnime(_animeIndex == 0 ? MOVE1 : MOVE2);
}

void Player::attack(const std::string& sound) const {
    // Calling an empty std::function throws, so a hero without a listener stays silent.
    if (onAttack) onAttack(sound);
}

// Dashes in from the right, slows down, stands; the feet keep walking every 10 ticks.
void Player::startEntry() {
    _tween = TimelineBuilder()
                 .parallel([this](TimelineBuilder& b) {
                     b.serial([this](TimelineBuilder& s) {
                         // 60 + 40 + 30 ticks match the 13 steps of 10 beside them. Thirteen
                         // toggles from index 0 leave it at 1.
                         s.tween(ticks(60), {to(TweenProperty::of(_position.x), 240)}, Ease::SineOut)
                             .tween(ticks(40), {to(TweenProperty::of(_position.x), 400)}, Ease::SineInOut)
                             .wait(ticks(30));
                     });
                     b.loop(13, [this](TimelineBuilder& l) { l.wait(ticks(10)).call([this] { toggle(); }); });
                 })
                 .call([this] { startAttack(); })
                 .build();
}

// W passes of two slashes, 40 ticks each.
void Player::startAttack() {
    setAnime(ATTACK21);
    _tween = TimelineBuilder()
                 .loop(_waveNum,
                       [this](TimelineBuilder& l) {
                           // The slashes sound at ticks 10 and 30 of a pass. The pass ends on
                           // ATTACK21, the picture the next one starts from.
                           l.wait(ticks(10))
                               .call([this] {
                                   setAnime(ATTACK22);
                                   attack(SOUND_SLASH);
                               })
                               .wait(ticks(5))
                               .call([this] { setAnime(ATTACK23); })
                               .wait(ticks(5))
                               .call([this] { setAnime(ATTACK11); })
                               .wait(ticks(10))
                               .call([this] {
                                   setAnime(ATTACK12);
                                   attack(SOUND_SLASH);
                               })
                               .wait(ticks(5))
                               .call([this] { setAnime(ATTACK13); })
                               .wait(ticks(5))
                               .call([this] { setAnime(ATTACK21); });
                       })
                 .call([this] { startJump(); })
                 .build();
}

// A step back, a leap up to the left, the fall onto the field with its shakes, and a hop back to the
// middle.
void Player::startJump() {
    _tween = TimelineBuilder()
                 .tween(ticks(10), {by(TweenProperty::of(_position.x), 20)}, Ease::SineOut)
                 .parallel([this](TimelineBuilder& b) {
                     b.tween(ticks(10), {to(TweenProperty::of(_position.x), 340)});
                     b.tween(ticks(10), {to(TweenProperty::of(_position.y), 360)}, Ease::SineOut);
                 })
                 .call([this] { setAnime(ATTACK11); })
                 .wait(ticks(10))
                 .call([this] {
                     setAnime(ATTACK3);
                     // Moving the pivot from (20, 32) to (12, 25) at scale 4 shifts the picture 32
                     // right and 28 down, as the position stays the same.
                     setPivot(12, 25);
                 })
                 .tween(ticks(10), {to(TweenProperty::of(_position.y), 570)}, Ease::QuartIn)
                 .call([this] { attack(SOUND_FALL); })
                 .loop(10,
                       [this](TimelineBuilder& l) {
                           // A draw of 0 gives 336 and one of 0.5 gives 340, so the shake lies
                           // around the landing x. Ten rounds of 2 ticks follow, after which x is
                           // put back to exactly 340.
                           l.wait(ticks(1)).call(
                               [this] { _position.x = static_cast<float>(336 + 8 * _random.next()); });
                           l.wait(ticks(1));
                       })
                 .call([this] { _position.x = 340; })
                 .wait(ticks(10))
                 .call([this] {
                     setAnime(MOVE1);
                     setPivot(FOOT.x, FOOT.y);
                 })
                 .parallel([this](TimelineBuilder& b) {
                     b.tween(ticks(10), {to(TweenProperty::of(_position.x), 400)});
                     b.serial([this](TimelineBuilder& s) {
                         s.tween(ticks(5), {to(TweenProperty::of(_position.y), 520)}, Ease::SineOut)
                             .call([this] { setAnime(MOVE2); })
                             .tween(ticks(5), {to(TweenProperty::of(_position.y), GROUND_Y)}, Ease::SineOut);
                     });
                 })
                 .wait(ticks(10))
                 .call([this] { startRolling(); })
                 .build();
}

// Spins anticlockwise while it rises and falls, then settles back on its feet and walks on the spot.
void Player::startRolling() {
    setAnime(ATTACK21);
    setPivot(CENTER.x, CENTER.y);
    _tween =
        TimelineBuilder()
            .parallel([this](TimelineBuilder& b) {
                b.serial([this](TimelineBuilder& s) {
                    // One turn in 10 ticks, then three in 30, together as long as the rise and
                    // fall of 20 + 20. The jump from 0 to 1080 between them does not show, since
                    // both are whole turns.
                    s.during(ticks(10), [this](double p) { _rotation = static_cast<float>(360 * (1 - p)); })
                        .call([this] { setAnime(ATTACK12); })
                        .during(ticks(30),
                                [this](double p) { _rotation = static_cast<float>(1080 * (1 - p)); });
                });
                b.serial([this](TimelineBuilder& s) {
                    s.tween(ticks(20), {by(TweenProperty::of(_position.y), -200)}, Ease::SineOut)
                        .call([this] { attack(SOUND_SLASH); })
                        .tween(ticks(20), {by(TweenProperty::of(_position.y), 200)}, Ease::SineIn);
                });
            })
            .call([this] {
                // Back on the feet without moving the picture.
                _position.x -= (_pivot.x - _foot.x) * _scale.x;
                // With the pivot at (18, 27), the foot at (20, 32) and scale 4, x gains 8 and y
                // gains 20. The sum leaves rotation out, so it relies on the spin having ended at
                // 0.
                _position.y -= (_pivot.y - _foot.y) * _scale.y;
                _pivot = _foot;
            })
            .wait(ticks(10))
            .call([this] { setAnime(ATTACK13); })
            .wait(ticks(10))
            .call([this] {
                // The entry left the index at 1, so this shows MOVE1.
                toggle();
                // The listener is told here, before the nine further steps, which last 90 ticks.
                if (onCompleteAttack) onCompleteAttack();
            })
            .loop(9, [this](TimelineBuilder& l) { l.wait(ticks(10)).call([this] { toggle(); }); })
            .build();
}

void Player::continueWalk(std::function<void()> callback) {
    _animeIndex = 0;
    setAnime(MOVE1);
    // The new timeline replaces the one still held, so the rest of an unfinished stage is not
    // played. Twelve steps of 10 ticks cover the 120 of the walk.
    _tween = TimelineBuilder()
                 .parallel([this](TimelineBuilder& b) {
                     b.loop(12, [this](TimelineBuilder& l) { l.wait(ticks(10)).call([this] { toggle(); }); });
                     b.tween(ticks(120), {to(TweenProperty::of(_position.x), -100)});
                 })
                 .call([callback = std::move(callback)] {
                     if (callback) callback();
                 })
                 .build();
}

}  // namespace scenes::adventure::models::data
