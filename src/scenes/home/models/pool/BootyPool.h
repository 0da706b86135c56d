#pragma once

#include "scenes/home/models/data/Booty.h"
#include "scenes/home/models/pool/FixedPool.h"

namespace scenes::home::models::pool {

// The gold bag records of one visit of the home field.
class BootyPool final : public FixedPool<data::Booty> {
  public:
    using FixedPool::FixedPool;

    data::Booty* getNewBooty() { return take(); }
    void dispose(data::Booty* booty) { giveBack(booty); }
};

}  // namespace scenes::home::models::pool
