#pragma once

#include "core/BaseMediator.h"
#include "popup/config/views/LocalNotificationView.h"

namespace popup::config::views {

// The notification switch. Off cancels every scheduled notice; on schedules the gate's notice again
// while the gate is still cooling down, for the moment it opens.
class LocalNotificationMediator final : public core::BaseMediator<LocalNotificationView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void toggle();
};

}  // namespace popup::config::views
