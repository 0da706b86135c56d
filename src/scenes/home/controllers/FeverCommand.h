#pragma once

#include "core/BaseCommand.h"

namespace scenes::home::controllers {

// Starts the fever and, when its meat lands, the carnage.
class FeverCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::home::controllers
