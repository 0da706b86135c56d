#pragma once

#include <cstdint>

#include "common/header/views/BoldText.h"
#include "core/BaseView.h"

namespace common::header::views {

// The header's gold. Like ExpView the view is empty and puts its number into the header's text layer.
class GoldView final : public core::BaseView {
  public:
    explicit GoldView(platform::DisplayObjectContainer& textLayer);

    void update(std::int64_t value);

    const BoldText& goldText() const { return _goldText; }

  private:
    BoldText _goldText;
};

}  // namespace common::header::views
