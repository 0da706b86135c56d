#pragma once

#include "scenes/home/models/data/Enemy.h"
#include "scenes/home/models/pool/FixedPool.h"

namespace scenes::home::models::pool {

// The monster records of one visit of the home field.
class EnemyPool final : public FixedPool<data::Enemy> {
  public:
    using FixedPool::FixedPool;

    data::Enemy* getNewEnemy() { return take(); }
    void dispose(data::Enemy* enemy) { giveBack(enemy); }
};

}  // namespace scenes::home::models::pool
