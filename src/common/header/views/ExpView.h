#pragma once

#include <memory>

#include "common/header/views/BoldText.h"
#include "core/BaseView.h"
#include "models/data/Exp.h"
#include "platform/display/SliceImage.h"

namespace common::header::views {

// The header's level, EXP gauge and EXP still needed. The view itself is empty: it puts its gauge into
// the header's image layer and its numbers into the text layer.
class ExpView final : public core::BaseView {
  public:
    ExpView(platform::DisplayObjectContainer& imageLayer, platform::DisplayObjectContainer& textLayer);

    // Redraws from the record: the gauge grows from its left edge with current ÷ max (full for a level
    // whose maximum is 0), the number shows what is still needed and the level its counter.
    void update(const ::models::data::Exp& exp);

    const platform::SliceImage& gauge() const { return *_gauge; }
    const BoldText& expText() const { return _expText; }
    const platform::TextField& levelText() const { return *_levelText; }

  private:
    platform::SliceImagePtr _gauge;
    BoldText _expText;
    platform::TextFieldPtr _levelText;
};

}  // namespace common::header::views
