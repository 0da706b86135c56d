#pragma once

#include <memory>

#include "core/BaseView.h"

namespace platform {
class SliceImage;
}

namespace scenes::home::views {

// The mark shown while the field waits for monsters: a turning sign where the monsters stand, with its
// caption above it. Both start invisible.
class EnemyWaitingView final : public core::BaseView {
  public:
    static constexpr float MARK_X = 160, MARK_Y = 500, CAPTION_GAP = 16;

    EnemyWaitingView();

    const std::shared_ptr<platform::SliceImage>& mark() const { return _mark; }
    const std::shared_ptr<platform::SliceImage>& text() const { return _text; }

  private:
    std::shared_ptr<platform::SliceImage> _mark;
    std::shared_ptr<platform::SliceImage> _text;
};

}  // namespace scenes::home::views
