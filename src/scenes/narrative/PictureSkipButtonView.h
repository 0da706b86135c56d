#pragma once

#include <memory>

#include "core/BaseView.h"

namespace platform {
class SliceImage;
}

namespace scenes::narrative {

// The skip button of a picture scene, laid on top of the whole game.
class PictureSkipButtonView : public core::BaseView {
  public:
    const std::shared_ptr<platform::SliceImage>& button() const { return _button; }

  protected:
    PictureSkipButtonView();
    void onDispose() override;

  private:
    std::shared_ptr<platform::SliceImage> _button;
};

}  // namespace scenes::narrative
