/*
 * Holds the hero's pool, its live list and the events that report its changes. reset must run
 * before the first hero exists; update then steps it and sends the created and removed batches.
 * The home model is only borrowed, for its target queue.
 */
#pragma once

#include <memory>
#include <span>

#include "common/achievement/events/AchievementCountEvent.h"
#include "core/BaseModel.h"
#include "scenes/home/events/DamageEvent.h"
#include "scenes/home/events/PlayerEvent.h"
#include "scenes/home/models/FieldObjects.h"
#include "scenes/home/models/pool/PlayerPool.h"

namespace scenes::home::models {

class HomeModel;

// The hero of the home field and its attack chain over the home model's target queue.
class PlayerModel final : public core::BaseModel {
  public:
    static constexpr int POOL_SIZE = 20;
    static constexpr platform::Point HOME_POINT{420, 500};
    static constexpr double CRITICAL_CHANCE = 0.05;
    static constexpr int CRITICAL_FACTOR = 5;

    // The home model must outlive this one. Until it is set, a hero that finishes a slash always
    // walks home.
    void injectHomeModel(HomeModel& home) { _home = &home; }
    // A new hero of the current player row at its home point, waiting.
    void reset();
    void update();
    // A random hero among those waiting, or none.
    data::Player* getRandomWaitingPlayer();
    // Unlike getRandomWaitingPlayer, this draws no random number.
    bool hasWaitingPlayer() const;

    const std::vector<data::Player*>& playerList() const { return _objects.list(); }
    const std::vector<data::Player*>& createPlayerList() const { return _objects.created(); }
    const std::vector<data::Player*>& removePlayerList() const { return _objects.removed(); }

  private:
    // Hits only targets that still carry targetId and still stand.
    void slash(std::span<data::Enemy* const> targets, int targetId);
    int rollDamage(bool isCritical);
    void completeRollingAttack();

    HomeModel* _home = nullptr;
    int _counter = 0;
    // Declared before the list, so the list is destroyed first and its pointers never outlive the
    // pool.
    std::unique_ptr<pool::PlayerPool> _pool;
    FieldObjects<data::Player> _objects{POOL_SIZE};
    events::PlayerEvent _createEvent{events::PlayerEvent::CREATE};
    events::PlayerEvent _removeEvent{events::PlayerEvent::REMOVE};
    // This event and the counts below are members so that each hit can reuse them.
    events::DamageEvent _damageEvent{events::DamageEvent::ENEMY};
    common::achievement::events::AchievementCountEvent _damageCount{
        common::achievement::events::AchievementCountEvent::DAMAGE, 0};
    common::achievement::events::AchievementCountEvent _maxDamageCount{
        common::achievement::events::AchievementCountEvent::MAXDAMAGE, 0};
    common::achievement::events::AchievementCountEvent _criticalCount{
        common::achievement::events::AchievementCountEvent::CRITICAL, 1};
};

}  // namespace scenes::home::models
