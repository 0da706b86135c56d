#pragma once

#include "core/BaseMediator.h"
#include "popup/gate/views/GateView.h"

namespace popup::gate::views {

// Fills the gate with the areas of the master data and wires its close button. During the first
// expedition's lesson the gate can be neither closed nor scrolled and the arrow points into the list,
// unless no row can be chosen: then the lesson's lock would leave no way out, and it is not applied.
class GateMediator final : public core::BaseMediator<GateView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void applyTutorialLock();
};

}  // namespace popup::gate::views
