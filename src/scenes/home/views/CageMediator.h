#pragma once

#include "core/BaseMediator.h"
#include "scenes/home/views/CageView.h"

namespace scenes::home::views {

// The home cage: a tap on it opens the cage scene. It takes taps once the home tutorial is through and
// while the EXP bar is not full, and afterwards as the home screen says.
class CageMediator final : public core::BaseMediator<CageView> {
  public:
    static inline const char* const CAGE_TUTORIAL = "stage01_201";

    void onRegister() override;
    void onRemove() override;
};

}  // namespace scenes::home::views
