#pragma once

#include "platform/geom/Point.h"

namespace scenes::home::models::data {

// The base record of every object on the home field, in pixels of the 640 × 960 design space; speeds
// are per tick. The sprite is drawn at (x, y + zPosition) with `pivot` on that point; the shadow at
// `position` + `foot`. The subclasses set the fields; everyone else reads them.
class Movable {
  public:
    // Fully shown field objects are drawn at 0.999, not 1.
    static constexpr float ALPHA_SHOWN = 0.999f;

    virtual ~Movable() = default;

    int id() const { return _id; }
    const platform::Point& position() const { return _position; }
    const platform::Point& pivot() const { return _pivot; }
    // A negative x mirrors the sprite.
    const platform::Point& scale() const { return _scale; }
    // Degrees.
    float rotation() const { return _rotation; }
    float alpha() const { return _alpha; }
    // Height offset added to y when drawn: negative above the ground.
    float zPosition() const { return _zPosition; }
    float zSpeed() const { return _zSpeed; }
    const platform::Point& foot() const { return _foot; }

    // The depth order of the field: lower on the screen first, then further right, then the larger id,
    // so that no two objects ever compare equal.
    static bool drawsBefore(const Movable* a, const Movable* b) {
        if (a->_position.y != b->_position.y) return a->_position.y > b->_position.y;
        if (a->_position.x != b->_position.x) return a->_position.x > b->_position.x;
        return a->_id > b->_id;
    }

  protected:
    // Puts the drawing point on `to` of the sprite frame without moving the drawn sprite: the position
    // moves by the scaled difference and the shadow stays under the feet at `footPoint`.
    void movePivot(const platform::Point& to, const platform::Point& footPoint) {
        _position.x += (to.x - _pivot.x) * _scale.x;
        _position.y += (to.y - _pivot.y) * _scale.y;
        _foot = {(footPoint.x - to.x) * _scale.x, (footPoint.y - to.y) * _scale.y};
        _pivot = to;
    }

    int _id = 0;
    platform::Point _position;
    platform::Point _pivot;
    platform::Point _scale{1, 1};
    float _rotation = 0;
    float _alpha = ALPHA_SHOWN;
    float _zPosition = 0;
    float _zSpeed = 0;
    float _zAccel = 0;
    float _vRotation = 0;
    platform::Point _foot;
};

}  // namespace scenes::home::models::data
