#pragma once

#include "core/BaseCommand.h"

namespace core::notification::controllers {

// Switches notifications, registers with the push service, and schedules or cancels a notification.
class LocalNotificationCommand final : public BaseCommand {
  public:
    void execute() override;
};

}  // namespace core::notification::controllers
