#pragma once

#include "core/BaseModel.h"
#include "scenes/home/events/BossEvent.h"
#include "scenes/home/models/FieldObjects.h"
#include "scenes/home/models/data/Boss.h"

namespace scenes::home::models {

// The level's boss on the home field, made anew for each fight.
class BossModel final : public core::BaseModel {
  public:
    static constexpr platform::Point BOSS_POSITION{200, 550};
    static constexpr float BOSS_SCALE = 4;

    void reset();
    void update();
    // The boss of the player's next story falls. It waits for a hero at home: asked while the hero is
    // still walking back, it falls on the first tick the hero is waiting.
    void createBoss();
    // A random boss at rest whose box holds the point, or none.
    data::Boss* getAliveBossOnSwipe(const platform::Point& point);

    const std::vector<data::Boss*>& bossList() const { return _objects.list(); }
    const std::vector<data::Boss*>& createBossList() const { return _objects.created(); }
    const std::vector<data::Boss*>& removeBossList() const { return _objects.removed(); }

  private:
    void makeBoss();

    int _counter = 0;
    bool _isBossAsked = false;
    FieldObjects<data::Boss> _objects{1};
    events::BossEvent _createEvent{events::BossEvent::CREATE};
    events::BossEvent _removeEvent{events::BossEvent::REMOVE};
};

}  // namespace scenes::home::models
