#pragma once

#include "core/BaseCommand.h"

namespace controllers {

// CoolRewardedVideoEvent ADD: starts the wait before the next rewarded-video offer.
class CoolRewardedVideoCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace controllers
