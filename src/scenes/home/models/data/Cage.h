#pragma once

#include <string>

#include "platform/time/Timeline.h"
#include "scenes/home/models/data/Movable.h"

namespace scenes::home::models::data {

// The cage at the right edge of the home field; it squashes and stretches when a capture lands in it.
class Cage final : public Movable {
  public:
    static constexpr float SCALE = 3;

    void initialize(int id, const std::string& type, const platform::Point& position);
    void update();
    // Starts the bounce again from its rest scale, replacing one still running.
    void bounce();
    void dispose() { _tween = platform::Timeline(); }

    // The cage's figure code, the region of its picture.
    const std::string& type() const { return _type; }
    bool isAlive() const { return true; }
    bool isBouncing() const { return _tween.running(); }

  private:
    std::string _type;
    platform::Timeline _tween;
};

}  // namespace scenes::home::models::data
