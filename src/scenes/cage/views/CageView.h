#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"

namespace platform {
class SliceImage;
}

namespace scenes::cage::views {

// The cage scene: a layer for the field, the title centred at the top and the back button at the lower
// left, drawn from the atlas "cage".
class CageView final : public core::BaseView {
  public:
    static inline const std::string ATLAS = "cage";

    CageView();

    // Puts a new field into the field layer.
    void setupField();

    const std::shared_ptr<platform::SliceImage>& backButton() const { return _backButton; }
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return _container; }

  protected:
    void onDispose() override;

  private:
    void setupContainer();
    void setupTitle();
    void setupBackButton();

    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::SliceImage> _title;
    std::shared_ptr<platform::SliceImage> _backButton;
};

}  // namespace scenes::cage::views
