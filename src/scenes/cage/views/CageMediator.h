#pragma once

#include "core/BaseMediator.h"
#include "scenes/cage/views/CageView.h"

namespace scenes::cage::views {

// The cage scene: puts up its field, plays its music and goes back home by the back button; when the
// scene is taken away it ends the scene.
class CageMediator final : public core::BaseMediator<CageView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void onTouchBackButton();
};

}  // namespace scenes::cage::views
