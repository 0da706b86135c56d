#pragma once

#include <array>

#include "core/BaseModel.h"
#include "scenes/home/models/data/EnemyLine.h"

namespace scenes::home::models {

// The slot grid of the home field: five lines of at most four slots, walked always in the order of
// LINE_ID_LIST, the middle line first, then alternately above and below it, outwards.
class EnemyLocationModel final : public core::BaseModel {
  public:
    // (LINE_MAX is taken by the C library.)
    static constexpr int LINES_MAX = 5;
    static constexpr int ORDER_MAX = data::EnemyLine::ORDER_MAX;
    static constexpr std::array<int, LINES_MAX> LINE_ID_LIST = {2, 1, 3, 0, 4};

    EnemyLocationModel();

    void reset();
    // Whether some line has a free slot.
    bool checkVacant() const;
    // Makes `slot` a new slot at the back of one of the least occupied lines: the first of them in line
    // order with `isFixedRare`, else one of them at random. False when every line is full.
    bool getMinOrderLineLocation(bool isFixedRare, data::EnemyLocation& slot);
    // Makes `slot` a new slot at the back of the line `lineId`; false when there is no such line or it
    // is full.
    bool getNewLineLocationById(int lineId, data::EnemyLocation& slot);
    // Gives the slot back to its line and marks it given back (order 0).
    void disposeLocation(data::EnemyLocation& slot);

    const std::array<data::EnemyLine, LINES_MAX>& lineList() const { return _lines; }

  private:
    data::EnemyLine* lineById(int lineId);

    std::array<data::EnemyLine, LINES_MAX> _lines;
};

}  // namespace scenes::home::models
