#pragma once

#include <string>

#include "scenes/home/models/data/BootyState.h"
#include "scenes/home/models/data/Movable.h"

namespace platform {
class RandomSource;
}

namespace scenes::home::models::data {

// A gold bag that pops out of a captured monster, hops to the right, lies a second and fades. It is only
// a picture: the capture's gold has already been paid.
class Booty final : public Movable {
  public:
    static constexpr int LANDING_TICKS = 60;
    static constexpr int FADEOUT_TICKS = 10;

    explicit Booty(platform::RandomSource& random) : _random(random) {}

    void initialize(int id, const std::string& type, const platform::Point& position);
    void update();
    void dispose() {}

    // The region of its picture.
    const std::string& type() const { return _type; }
    BootyState state() const { return _state; }
    const platform::Point& speed() const { return _speed; }
    bool isAlive() const { return _isAlive; }

  private:
    void squash();

    platform::RandomSource& _random;
    std::string _type;
    platform::Point _speed;
    BootyState _state = BootyState::Appear;
    int _count = 0;
    bool _isAlive = false;
};

}  // namespace scenes::home::models::data
