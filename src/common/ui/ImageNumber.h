#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/geom/Rect.h"

namespace platform {
class SliceImage;
}

namespace common::ui {

// A number drawn with the digit regions prefix + "0" ... prefix + "9" of an atlas (all of one size):
// ten slots `range` apart, each centred on its pivot, made once and re-cut by `update`.
class ImageNumber : public platform::DisplayObjectContainer {
  public:
    static constexpr int DIGIT_MAX = 10;

    ImageNumber(const std::string& factoryId, const std::string& prefix, int range, std::uint32_t color);

    // Shows the last `digit` digits of value in slots 0 .. digit - 1 (leading zeros included, least
    // significant last) and hides the other slots. A negative value shows as 0.
    void update(int value, int digit);

    platform::SliceImage& slot(int index) const { return *_slots[index]; }

  private:
    std::array<platform::Rect, 10> _digitRegions;
    std::array<std::shared_ptr<platform::SliceImage>, DIGIT_MAX> _slots;
};

}  // namespace common::ui
