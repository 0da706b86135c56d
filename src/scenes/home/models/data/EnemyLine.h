#pragma once

#include <vector>

#include "scenes/home/models/data/EnemyLocation.h"

namespace scenes::home::models::data {

// One line of the slot grid: its occupied slots from the front (order 1) to the back. The slots are
// those of the monsters that hold them, so a change of order here is seen by the monster at once.
class EnemyLine {
  public:
    static constexpr int ORDER_MAX = 4;

    explicit EnemyLine(int id) : _id(id) { _locationList.reserve(ORDER_MAX); }

    int id() const { return _id; }
    const std::vector<EnemyLocation*>& locationList() const { return _locationList; }

    void reset() { _locationList.clear(); }
    // Makes `slot` a new slot at the back of the line.
    void getNewLocation(EnemyLocation& slot);
    // Gives the slot of that order back: every slot behind it moves one order forward.
    void disposeLocation(int order);

  private:
    int _id;
    std::vector<EnemyLocation*> _locationList;
};

}  // namespace scenes::home::models::data
