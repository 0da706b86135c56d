#pragma once

#include <memory>

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace scenes::story::views {

// The skip button of the story, in the bottom-right corner of the screen, above the scene switch's cover.
class SkipButtonView final : public core::BaseView {
  public:
    SkipButtonView();

    const platform::SliceImagePtr& button() const { return _button; }

  private:
    platform::SliceImagePtr _button;
};

}  // namespace scenes::story::views
