#pragma once

#include "core/BaseCommand.h"

namespace core::advert::controllers {

// Starts the advertising service, preloads a rewarded video or shows the preloaded one.
class AdvertAppLovinCommand final : public BaseCommand {
  public:
    void execute() override;
};

}  // namespace core::advert::controllers
