/*
 * Runs the fever around one falling meat: startFever creates it, its callback sends CARNAGE, and
 * update sends COMPLETE once it is no longer alive.
 */
#include "scenes/home/models/MeatModel.h"

#include "scenes/home/events/FeverEvent.h"

namespace scenes::home::models {

using events::FeverEvent;

void MeatModel::reset() {
    _counter = 0;
    _objects.clear();
}

void MeatModel::update() {
    const auto& list = _objects.list();
    // Walking from the back lets removeAt drop an entry without shifting those still to be
    // visited.
    for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
        data::Meat* meat = list[static_cast<std::size_t>(i)];
        meat->update();
        if (meat->isAlive()) continue;
        _objects.removeAt(static_cast<std::size_t>(i));
        dispatch(FeverEvent(FeverEvent::COMPLETE));
    }
    // Sent after the loop, so one tick's removals go out together.
    _objects.sendBatches(*this, _createEvent, _removeEvent);
}

void MeatModel::startFever() {
    createMeat(MEAT_POSITION, MEAT_SCALE);
}

data::Meat* MeatModel::createMeat(const platform::Point& position, float scale) {
    auto meat = std::make_unique<data::Meat>();
    meat->initialize(++_counter, position, scale);
    meat->setCallback([this](data::Meat&) { dispatch(FeverEvent(FeverEvent::CARNAGE)); });
    return _objects.adopt(std::move(meat));
}

}  // namespace scenes::home::models
