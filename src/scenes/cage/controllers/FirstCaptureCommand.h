#pragma once

#include "core/BaseCommand.h"

namespace scenes::cage::controllers {

// FirstCaptureEvent CHECK, CLOSE and SUSPEND: drives the queue of first-capture banners.
class FirstCaptureCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::cage::controllers
