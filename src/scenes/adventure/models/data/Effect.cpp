/*
 * Resets an effect to its starting state and points its frame at a static string, so that anime()
 * has something to dereference before a kind sets its own.
 */
#include "scenes/adventure/models/data/Effect.h"

namespace scenes::adventure::models::data {

namespace {
const std::string NO_FRAME;
}

void Effect::initialize(int id, platform::Point position, platform::Point scale) {
    _id = id;
    _position = position;
    _scale = scale;
    _anime = &NO_FRAME;
    _isAlive = true;
}

}  // namespace scenes::adventure::models::data
