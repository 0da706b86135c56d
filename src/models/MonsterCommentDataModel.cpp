/*
 * Limits the weighted pick to the rows with the given id, using the model's own random draw.
 */
#include "models/MonsterCommentDataModel.h"

#include "models/WeightedPick.h"

namespace models {

const data::MonsterCommentData* MonsterCommentDataModel::getRandomDataById(const std::string& id) {
    return weightedPick(
        _list, [&id](const auto& row) { return row.id == id; }, _random);
}

}  // namespace models
