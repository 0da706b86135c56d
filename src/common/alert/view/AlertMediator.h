#pragma once

#include "common/alert/view/AlertView.h"
#include "core/BaseMediator.h"
#include "platform/time/TweenHandle.h"

namespace common::alert::view {

// Pops the alert in; a touch that ends on its OK button plays the confirming sound and closes it.
class AlertMediator final : public core::BaseMediator<AlertView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    platform::TweenHandle _popIn;
};

}  // namespace common::alert::view
