#pragma once

#include "core/BaseMediator.h"
#include "scenes/adventure/views/AdventureView.h"

namespace scenes::adventure::views {

// Settles the expedition as soon as its scene is shown, then shows the run and the first-catch banners;
// an expedition that cannot be settled goes straight back home. On leaving, forgets the waiting banners
// and finalises the scene.
class AdventureMediator final : public core::BaseMediator<AdventureView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void goHome();

    bool _refused = false;
};

}  // namespace scenes::adventure::views
