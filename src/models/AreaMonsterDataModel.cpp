/*
 * Narrows the weighted pick to the rows of one area; hasMonster() only scans for a weight above 0,
 * so asking uses up no random draw.
 */
#include "models/AreaMonsterDataModel.h"

#include <algorithm>

#include "models/WeightedPick.h"

namespace models {

const data::AreaMonsterData* AreaMonsterDataModel::getRandomMonsterByArea(const std::string& area) {
    return weightedPick(
        _list, [&area](const auto& row) { return row.area == area; }, _random);
}

bool AreaMonsterDataModel::hasMonster(const std::string& area) const {
    return std::any_of(_list.begin(), _list.end(),
                       [&area](const auto& row) { return row.area == area && row.appearance > 0; });
}

}  // namespace models
