#pragma once

#include "scenes/home/views/DamageView.h"
#include "scenes/home/views/OverlayMediator.h"

namespace scenes::home::views {

// A damage number pops to twice its size, settles at one and a half while it rises 30 px, and is gone
// after a second.
class DamageMediator final : public OverlayMediator<DamageView> {
  protected:
    platform::Timeline animation() override;
};

}  // namespace scenes::home::views
