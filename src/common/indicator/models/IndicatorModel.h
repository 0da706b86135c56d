#pragma once

#include <memory>

#include "core/BaseModel.h"

namespace platform {
class DisplayObjectContainer;
}
namespace common::indicator::views {
class IndicatorView;
}

namespace common::indicator::models {

// The one busy indicator, made at its first showing and reused for every later one. Showings are not
// counted: one close hides it however often it was opened.
class IndicatorModel final : public core::BaseModel {
  public:
    // Adds the indicator to `target` unless it is shown already (it is not moved to the top then).
    void openIndicator(platform::DisplayObjectContainer& target, double timeout = -1);
    void closeIndicator();
    bool isShown() const;

  private:
    std::shared_ptr<views::IndicatorView> _view;
};

}  // namespace common::indicator::models
