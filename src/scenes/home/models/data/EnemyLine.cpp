/*
 * Keeps the orders of a line gapless from 1: a new slot goes to the back, and giving one back
 * closes its gap.
 */
#include "scenes/home/models/data/EnemyLine.h"

namespace scenes::home::models::data {

void EnemyLine::getNewLocation(EnemyLocation& slot) {
    slot = EnemyLocation(_id, static_cast<int>(_locationList.size()) + 1);
    _locationList.push_back(&slot);
}

void EnemyLine::disposeLocation(int order) {
    // Runs from the back, so erasing at `i` leaves the indices still to be visited unchanged.
    for (auto i = static_cast<int>(_locationList.size()) - 1; i >= 0; --i) {
        EnemyLocation* slot = _locationList[static_cast<std::size_t>(i)];
        if (slot->order() > order) {
            slot->updateOrder(slot->order() - 1);
        } else if (slot->order() == order) {
            _locationList.erase(_locationList.begin() + i);
        }
    }
}

}  // namespace scenes::home::models::data
