#include "models/AreaMonsterDataModel.h"

#include "models/WeightedPick.h"

namespace models {

const data::AreaMonsterData* AreaMonsterDataModel::getRandomMonsterByArea(const std::string& area) {
    return weightedPick(
        _list, [&area](const auto& row) { return row.area == area; }, _random);
}

}  // namespace models
