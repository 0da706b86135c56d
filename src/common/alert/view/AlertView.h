#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"

namespace platform {
class SliceImage;
}

namespace common::alert::view {

// The alert: a black backdrop, and at the screen centre the window with the title near its top edge,
// the message in its middle and the OK button below its bottom edge.
class AlertView final : public core::BaseView {
  public:
    AlertView(const std::string& title, const std::string& message, double modalAlpha);

    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return _container; }
    platform::SliceImage& button() const { return *_button; }

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::SliceImage> _button;
};

}  // namespace common::alert::view
