#pragma once

#include <array>
#include <memory>

#include "core/BaseView.h"

namespace platform {
class SliceImage;
}

namespace common::indicator::views {

// The busy indicator: a nearly invisible backdrop that takes every touch, and a ring of twelve dots at
// the screen centre whose brightest dot turns clockwise one place per step.
class IndicatorView final : public core::BaseView {
  public:
    static constexpr int DOT_COUNT = 12;
    static constexpr float RADIUS = 28;

    IndicatorView();

    // One step of the spin.
    void update();

    const platform::SliceImage& dot(int index) const { return *_dots[index]; }
    int counter() const { return _counter; }

  private:
    std::array<std::shared_ptr<platform::SliceImage>, DOT_COUNT> _dots;
    int _counter = 0;
};

}  // namespace common::indicator::views
