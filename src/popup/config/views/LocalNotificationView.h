#pragma once

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace popup::config::views {

// The notification row of the config window: its label and the on/off switch, drawn into the window's
// shared layers at the row's origin.
class LocalNotificationView final : public core::BaseView {
  public:
    void setContainer(platform::DisplayObjectContainer& images, platform::DisplayObjectContainer& texts);
    void toggleOn();
    void toggleOff();
    platform::SliceImage& toggleButton() const { return *_toggleButton; }
    bool isShownOn() const { return _isShownOn; }

  private:
    platform::SliceImagePtr _toggleButton;
    bool _isShownOn = true;
};

}  // namespace popup::config::views
