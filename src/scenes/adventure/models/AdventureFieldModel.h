#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/BaseModel.h"
#include "platform/time/Timeline.h"
#include "scenes/adventure/models/data/Player.h"

namespace models::data {
struct MonsterData;
}

namespace scenes::adventure::models {

// The expedition's run, one game tick at a time: the hero, then the enemies and the effects, then the
// slow-down of the ground that ends the fight with the treasure DROP.
class AdventureFieldModel final : public core::BaseModel {
  public:
    static constexpr int SLOW_DOWN_TICKS = 100;
    static constexpr double DROP_DELAY_SECONDS = 0.2;

    // A new run over the drawn catch with W attack passes: tick 0, a new hero, empty field, ground
    // scrolling at 1; an earlier run's slow-down is dropped.
    void initialize(std::vector<const ::models::data::MonsterData*> monsterList, int waveNum);
    void update();
    // The hero's walk-off; `callback` runs once when it ends.
    void continueWalk(std::function<void()> callback);

    // The ground's scroll speed: 1 until the slow-down takes it to 0.
    double scroll() const { return _scroll; }
    // The hero; made by `initialize`.
    data::Player& player() const { return *_player; }
    int waveNum() const { return _waveNum; }
    int frame() const { return _nFrame; }

  private:
    void startSlowDown();

    int _nFrame = 0;
    int _waveNum = 0;
    std::unique_ptr<data::Player> _player;
    platform::Timeline _tween;
    double _scroll = 1;
};

}  // namespace scenes::adventure::models
