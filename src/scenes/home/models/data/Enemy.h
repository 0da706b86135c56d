#pragma once

#include <array>
#include <string>

#include "platform/time/Timer.h"
#include "scenes/home/models/data/EnemyLocation.h"
#include "scenes/home/models/data/EnemyParam.h"
#include "scenes/home/models/data/EnemyState.h"
#include "scenes/home/models/data/Movable.h"

namespace platform {
class RandomSource;
class TimerScheduler;
}  // namespace platform

namespace scenes::home::models::data {

// One monster on the home field: it walks in to the stand of its slot, stands, shakes when hit, rolls
// its capture chance when its hit points run out and flies into the cage or off the field. Records are
// pooled and set up anew by `initialize` for every monster.
class Enemy final : public Movable {
  public:
    static constexpr float SCALE_DEFAULT = 3;
    // Distance between two orders of a line, between two lines, and the shift of the even lines.
    static constexpr float RANGE_X = 80;
    static constexpr float RANGE_Y = 80;
    static constexpr float OFFSET_X = 40;
    // The frame of the sprite flips this often, on the wall clock.
    static constexpr int FRAME_INTERVAL_MS = 500;

    Enemy(platform::RandomSource& random, platform::TimerScheduler& timers);

    // The stand of a slot: x from the line's front towards the left edge, y by the line.
    static platform::Point standOf(int lineId, int order);

    // A new monster on the slot `location`; with `stable` it stands at its stand at once, without it
    // it walks in from the left edge.
    void initialize(int id, const EnemyParam& param, const EnemyLocation& location, bool stable);
    void update();
    // A hit: it shakes while hit points remain, else it is captured by its chance or knocked away.
    void damage(std::int64_t value);
    // Held shaking for the fever's carnage; the value is not used.
    void reserveDamage(std::int64_t value);
    void disableCapture() { _isCapturable = false; }
    // Blown away by the boss's landing.
    void tempBlow();
    void targeted() { _isTargeted = true; }
    void setRepopTime(double ms) { _repopTime = ms; }
    bool checkSaveTarget() const { return _state->isSaveTarget(); }
    // Stops the sprite's frame timer.
    void dispose() { _frameTimer.cancel(); }

    EnemyParam& param() { return _param; }
    const EnemyParam& param() const { return _param; }
    // The slot, which the grid re-orders while the monster holds it.
    EnemyLocation& location() { return _location; }
    const EnemyLocation& location() const { return _location; }
    const std::string& anime() const { return _frames[_frameIndex]; }
    const EnemyState& state() const { return *_state; }
    bool isAlive() const { return _isAlive; }
    bool isTargeted() const { return _isTargeted; }
    bool isCapturable() const { return _isCapturable; }
    const platform::Point& moveTarget() const { return _moveTarget; }
    double repopTime() const { return _repopTime; }
    const platform::Point& speed() const { return _speed; }
    // Standing monsters hold their slot: walking in, waiting, shaking or held for the carnage.
    bool isStanding() const;

  private:
    // Flights last this many steps: up, and back at ground height after one step less.
    static constexpr int FLIGHT_STEPS = 50;
    // The shake's steps: the step that finds the count above this one ends it.
    static constexpr int SHAKE_COUNT = 20;

    void updateFlight();
    // One step of the shake; true on the step that ends it.
    bool shake();
    void pivotToCenter();
    void startFlight();
    void flipFrame() { _frameIndex = 1 - _frameIndex; }
    void startFrameTimer();

    platform::RandomSource& _random;
    platform::TimerScheduler& _timers;
    EnemyParam _param;
    EnemyLocation _location;
    std::array<std::string, 2> _frames;
    std::size_t _frameIndex = 0;
    platform::Timer _frameTimer;
    const EnemyState* _state = &EnemyState::WAIT;
    platform::Point _speed;
    platform::Point _moveTarget;
    double _repopTime = 0;
    int _shakeCount = 0;
    int _bounceCount = 0;
    int _bounceLimit = 0;
    bool _isAlive = false;
    bool _isTargeted = false;
    bool _isCapturable = true;
};

}  // namespace scenes::home::models::data
