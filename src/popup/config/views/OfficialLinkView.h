#pragma once

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace popup::config::views {

// The link row of the config window: the caption of the terms and contact page and the button that
// opens it, drawn into the window's shared layers at the row's origin.
class OfficialLinkView final : public core::BaseView {
  public:
    void setContainer(platform::DisplayObjectContainer& images, platform::DisplayObjectContainer& texts);
    platform::SliceImage& button() const { return *_button; }

  private:
    platform::SliceImagePtr _button;
};

}  // namespace popup::config::views
