#pragma once

#include <cstdint>

#include "platform/geom/Point.h"

namespace scenes::cage::models::data {

// Something drawn on the cage field: where it stands on the ground, how its picture is placed there,
// and how high above the ground the picture is lifted (`zPosition`, negative upwards).
class Movable {
  public:
    int id() const { return _id; }
    platform::Point position() const { return _position; }
    // The point of the picture that is drawn on `position`.
    platform::Point pivot() const { return _pivot; }
    // A negative horizontal scale mirrors the picture.
    platform::Point scale() const { return _scale; }
    // Degrees.
    double rotation() const { return _rotation; }
    // Where the shadow lies, from `position`.
    platform::Point foot() const { return _foot; }
    std::uint32_t color() const { return _color; }
    double alpha() const { return _alpha; }
    double zPosition() const { return _zPosition; }
    double zSpeed() const { return _zSpeed; }

  protected:
    explicit Movable(int id) : _id(id) {}

    int _id;
    platform::Point _position;
    platform::Point _pivot;
    platform::Point _scale{1, 1};
    double _rotation = 0;
    platform::Point _foot;
    std::uint32_t _color = 0xFFFFFF;
    // Just below 1, as every field picture is drawn.
    double _alpha = 0.999;
    double _zPosition = 0;
    double _zSpeed = 0;
};

}  // namespace scenes::cage::models::data
