/*
 * Counts the rows of the level, then walks the list again to the drawn one.
 */
#include "models/PlayerMessageDataModel.h"

namespace models {

const std::string& PlayerMessageDataModel::getRandomMessage(int level) {
    // Static, so that the returned reference stays valid after the call.
    static const std::string NONE;
    std::int64_t lines = 0;
    for (const auto& row : _list)
        if (row.level == level) ++lines;
    if (lines == 0) return NONE;
    std::int64_t r = _random.index(lines);
    for (const auto& row : _list)
        if (row.level == level && r-- == 0) return row.message;
    return NONE;
}

}  // namespace models
