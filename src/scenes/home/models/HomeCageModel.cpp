/*
 * Puts one new cage on the field at each reset and steps it on every update, which ends by sending
 * the notices, so the cage made by a reset is announced by the next update.
 */
#include "scenes/home/models/HomeCageModel.h"

#include "models/UserModel.h"

namespace scenes::home::models {

void HomeCageModel::reset() {
    _counter = 0;
    _objects.clear();
    auto cage = std::make_unique<data::Cage>();
    cage->initialize(++_counter, inject<::models::UserModel>().getCageCode(), CAGE_POSITION);
    _objects.adopt(std::move(cage));
}

void HomeCageModel::update() {
    for (auto it = _objects.list().rbegin(); it != _objects.list().rend(); ++it) (*it)->update();
    _objects.sendBatches(*this, _createEvent, _removeEvent);
}

void HomeCageModel::bounceCage() {
    for (data::Cage* cage : _objects.list()) cage->bounce();
}

}  // namespace scenes::home::models
