#pragma once

#include "popup/PopupModel.h"
#include "popup/gate/views/GateView.h"

namespace popup::gate::models {

// The open gate window and the container it lies on. Its pictures come from the home scene's atlas,
// which the home scene keeps loaded.
class GateModel final : public PopupModel<views::GateView> {
  public:
    GateModel() : PopupModel("gate", {"home"}) {}
};

}  // namespace popup::gate::models
