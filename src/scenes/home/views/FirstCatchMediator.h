#pragma once

#include "scenes/home/views/FirstCatchView.h"
#include "scenes/home/views/OverlayMediator.h"

namespace scenes::home::views {

// A first-capture banner slides in from the right with the catch sound, stays a second and slides out;
// when it has gone, the next waiting banner may come.
class FirstCatchMediator final : public OverlayMediator<FirstCatchView> {
  public:
    void onRegister() override;
    void onRemove() override;

  protected:
    platform::Timeline animation() override;
};

}  // namespace scenes::home::views
