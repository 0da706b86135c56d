/*
 * Hands out and takes back the standing places of the monsters. A place is always written into the
 * caller's slot object, whose order is above 0 while it is held and 0 once given back; EnemyModel
 * relies on that mark.
 */
#include "scenes/home/models/EnemyLocationModel.h"

#include "platform/time/Random.h"

namespace scenes::home::models {

EnemyLocationModel::EnemyLocationModel()
    : _lines{data::EnemyLine(LINE_ID_LIST[0]), data::EnemyLine(LINE_ID_LIST[1]),
             data::EnemyLine(LINE_ID_LIST[2]), data::EnemyLine(LINE_ID_LIST[3]),
             data::EnemyLine(LINE_ID_LIST[4])} {}

void EnemyLocationModel::reset() {
    for (auto& line : _lines) line.reset();
}

bool EnemyLocationModel::checkVacant() const {
    for (const auto& line : _lines) {
        if (static_cast<int>(line.locationList().size()) < ORDER_MAX) return true;
    }
    return false;
}

bool EnemyLocationModel::getMinOrderLineLocation(bool isFixedRare, data::EnemyLocation& slot) {
    std::size_t fewest = 99;
    std::array<data::EnemyLine*, LINES_MAX> candidates{};
    std::size_t count = 0;
    for (auto& line : _lines) {
        const std::size_t held = line.locationList().size();
        if (held < fewest) {
            fewest = held;
            count = 0;
        }
        if (held == fewest) candidates[count++] = &line;
    }
    // If even the least occupied line is full, no line has room.
    if (fewest >= static_cast<std::size_t>(ORDER_MAX)) return false;
    std::size_t pick = 0;
    if (!isFixedRare) {
        const double u = inject<platform::RandomSource>().next();
        pick = std::min(static_cast<std::size_t>(static_cast<double>(count) * u), count - 1);
    }
    candidates[pick]->getNewLocation(slot);
    return true;
}

bool EnemyLocationModel::getNewLineLocationById(int lineId, data::EnemyLocation& slot) {
    data::EnemyLine* line = lineById(lineId);
    if (!line || static_cast<int>(line->locationList().size()) >= ORDER_MAX) return false;
    line->getNewLocation(slot);
    return true;
}

void EnemyLocationModel::disposeLocation(data::EnemyLocation& slot) {
    // The line id and order are read before the slot is marked, since the line needs the old order
    // to free the place.
    if (data::EnemyLine* line = lineById(slot.lineId())) line->disposeLocation(slot.order());
    slot.updateOrder(0);
}

data::EnemyLine* EnemyLocationModel::lineById(int lineId) {
    for (auto& line : _lines) {
        if (line.id() == lineId) return &line;
    }
    return nullptr;
}

}  // namespace scenes::home::models
