#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/time/Timer.h"
#include "scenes/adventure/models/data/EnemyState.h"
#include "scenes/adventure/models/data/Movable.h"

namespace models::data {
struct MonsterData;
}

namespace platform {
class RandomSource;
class TimerScheduler;
}  // namespace platform

namespace scenes::adventure::models::data {

// One monster of the catch: it walks in from the left along the ground and, on reaching the middle of
// the field, is knocked away: it flies up and to the left, spinning, bounces off the ground and is gone
// once past the left edge. Its two pictures swap every 500 ms of wall-clock time.
class Enemy final : public Movable {
  public:
    static constexpr std::int64_t ANIME_INTERVAL_MS = 500;

    // Called at the knock-away with the monster's code.
    std::function<void(const std::string&)> onDefeated;

    // `data`, `random` and `timers` must outlive the enemy.
    Enemy(int id, const ::models::data::MonsterData& data, float offsetX, float offsetY, int dir,
          platform::RandomSource& random, platform::TimerScheduler& timers);

    void update();
    // Stops the frame timer.
    void dispose();
    // Knocks the enemy away horizontally at once; the run never calls it.
    void damage(int value);

    int id() const { return _id; }
    const ::models::data::MonsterData& data() const { return _data; }
    const std::string& anime() const { return _animeList[_animeIndex]; }
    bool isAlive() const { return _isAlive; }
    const EnemyState& state() const { return *_state; }
    int countBound() const { return _countBound; }
    const platform::Point& speed() const { return _speed; }

  private:
    void moveToCenterPivot();
    void knockAway();
    void fly();

    int _id;
    const ::models::data::MonsterData& _data;
    platform::RandomSource& _random;
    std::array<std::string, 2> _animeList;
    int _animeIndex = 0;
    platform::Timer _animeId;
    const EnemyState* _state = &EnemyState::MOVE;
    platform::Point _speed{10, 0};
    int _dir;
    int _countBound = 0;
    bool _isAlive = true;
};

}  // namespace scenes::adventure::models::data
