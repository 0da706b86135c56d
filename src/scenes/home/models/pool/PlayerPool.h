#pragma once

#include "scenes/home/models/data/Player.h"
#include "scenes/home/models/pool/FixedPool.h"

namespace scenes::home::models::pool {

// The hero records of one visit of the home field.
class PlayerPool final : public FixedPool<data::Player> {
  public:
    using FixedPool::FixedPool;

    data::Player* getNewPlayer() { return take(); }
    void dispose(data::Player* player) { giveBack(player); }
};

}  // namespace scenes::home::models::pool
