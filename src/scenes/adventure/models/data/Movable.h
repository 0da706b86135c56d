#pragma once

#include "platform/geom/Point.h"

namespace scenes::adventure::models::data {

// What the field view reads of every object of the expedition's field: where its pivot stands on the
// screen, which point of its picture that is, its scale (a negative x mirrors), rotation in degrees and
// opacity.
class Movable {
  public:
    virtual ~Movable() = default;

    const platform::Point& position() const { return _position; }
    const platform::Point& pivot() const { return _pivot; }
    const platform::Point& scale() const { return _scale; }
    float rotation() const { return _rotation; }
    float alpha() const { return _alpha; }
    const platform::Point& foot() const { return _foot; }

  protected:
    platform::Point _position;
    platform::Point _pivot;
    platform::Point _scale{1, 1};
    float _rotation = 0;
    float _alpha = 1;
    platform::Point _center;
    platform::Point _foot;
};

}  // namespace scenes::adventure::models::data
