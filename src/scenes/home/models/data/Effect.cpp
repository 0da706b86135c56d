/*
 * Makes an effect alive at its point; picture and tween are not set here.
 */
#include "scenes/home/models/data/Effect.h"

namespace scenes::home::models::data {

void Effect::initialize(int id, const platform::Point& position, const platform::Point& scale) {
    _id = id;
    _position = position;
    _scale = scale;
    _isAlive = true;
}

}  // namespace scenes::home::models::data
