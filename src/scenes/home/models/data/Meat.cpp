/*
 * Takes the meat from its fall to its fade; `initialize` has to come first, as it arms the fall
 * that `update` advances.
 */
#include "scenes/home/models/data/Meat.h"

namespace scenes::home::models::data {

void Meat::initialize(int id, const platform::Point& position, float scale) {
    _id = id;
    _position = position;
    _scale = {scale, scale};
    _pivot = {49, 72};
    _rotation = 0;
    _alpha = ALPHA_SHOWN;
    _state = MeatState::Appear;
    _isAlive = true;
    startFall(START_HEIGHT);
}

void Meat::update() {
    if (_state == MeatState::Appear) {
        const int landing = fall();
        if (landing == 1 && _onDrop) _onDrop(*this);
        if (landing == LANDINGS) _state = MeatState::Disappear;
    } else if (_alpha > 0) {
        // From 0.999 in steps of 0.05, the twentieth step goes just below 0; the next tick clamps
        // it and ends the meat's life.
        _alpha -= FADE_STEP;
    } else {
        _alpha = 0;
        _isAlive = false;
    }
}

}  // namespace scenes::home::models::data
