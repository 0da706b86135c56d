#pragma once

#include <memory>

#include "core/BaseView.h"

namespace common::ui {
class ImageNumber;
}

namespace scenes::home::views {

// The damage a hit dealt, in white or critical digits, drawn from the hit point to the right.
class DamageView final : public core::BaseView {
  public:
    static constexpr float NORMAL_SCALE = 0.75f, CRITICAL_SCALE = 0.8f;
    static constexpr int DIGIT_RANGE = 20;

    DamageView(int value, bool isCritical);

    // Shows the value's decimal digits, most significant first; a value below 1 shows none.
    void initialize(int value);
    common::ui::ImageNumber& number() const { return *_number; }
    int digitCount() const { return _digitCount; }

  private:
    std::shared_ptr<common::ui::ImageNumber> _number;
    int _digitCount = 0;
};

}  // namespace scenes::home::views
