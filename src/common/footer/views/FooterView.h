#pragma once

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace common::footer::views {

// The bar under the scenes that show it: one banner that leads to the game's store page. The banner
// hangs from its bottom-left corner, so with the footer at (0, 960) it ends on the bottom of the screen.
class FooterView final : public core::BaseView {
  public:
    FooterView();

    platform::SliceImage& banner() const { return *_banner; }

  private:
    platform::SliceImagePtr _banner;
};

}  // namespace common::footer::views
