#pragma once

#include "core/BaseMediator.h"
#include "scenes/evolution/views/EvolutionView.h"

namespace scenes::evolution::views {

// Starts the field when the scene is shown and opens a talk window whenever the model starts a talk:
// with the selected cage before the evolution, with its next form after it.
class EvolutionMediator final : public core::BaseMediator<EvolutionView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    bool _isEvolve = false;
};

}  // namespace scenes::evolution::views
