#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/geom/Rect.h"
#include "platform/time/Timer.h"
#include "platform/time/ValueTween.h"
#include "scenes/cage/models/data/MonsterParam.h"
#include "scenes/cage/models/data/Movable.h"

namespace platform {
class RandomSource;
class TimerScheduler;
}  // namespace platform

namespace scenes::cage::models::data {

class MonsterState;

// One wandering monster of the cage field. It waits, walks a short step inside `AREA`, pauses and waits
// again; a tap makes it hop three times where it stands. Every random choice is drawn from the given
// source, in the order the monster makes them. Its picture alternates between its two frames on a
// wall-clock timer until `dispose`. The monster must stay where it was made (its timer refers to it).
class Monster : public Movable {
  public:
    // The area the monsters wander in: x from 20 to 620, y from 300 to 800.
    static constexpr platform::Rect AREA{20, 300, 600, 500};
    static constexpr float SCALE_DEFAULT = 2;

    Monster(int id, MonsterParam param, platform::RandomSource& random, platform::TimerScheduler& timers);
    Monster(const Monster&) = delete;
    Monster& operator=(const Monster&) = delete;

    // One game tick.
    void update();
    // Begins the three hops, unless the monster is hopping already.
    void startJump();
    // Stops the frame timer.
    void dispose();

    const MonsterParam& param() const { return _param; }
    // The atlas region of the current frame.
    const std::string& anime() const { return _animeList[_animeIndex]; }
    bool isAlive() const { return true; }
    const MonsterState& state() const { return *_state; }

    // Told when the monster's moment to speak has passed (after its hops, after the pause that ends a
    // walk), so that a balloon it may have can go.
    std::function<void(int id)> onFinishTweet;

  private:
    void initAnimeList(double delayDraw);
    void changeAnime();
    void updateWait();
    void updateWalk();
    void updateTweet();
    void updateJump();
    // Picks the next step inside the area, turns towards it and starts walking.
    void setOff();
    // Back to waiting for a while before the next walk.
    void rest();
    void finishTweet();

    MonsterParam _param;
    platform::RandomSource& _random;
    platform::TimerScheduler& _timers;
    std::array<std::string, 2> _animeList;
    std::size_t _animeIndex = 0;
    platform::Timer _animeId;
    const MonsterState* _state;
    std::int64_t _count;
    platform::Point _walkFrom;
    platform::Point _target;
    // The walk's eased progress from 0 to 1, stepped once per tick.
    platform::ValueTween _tween;
};

}  // namespace scenes::cage::models::data
