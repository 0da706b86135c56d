#pragma once

#include "core/BaseCommand.h"

namespace common::alert::controler {

// Opens the alert over everything on the context view, or closes it.
class AlertCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace common::alert::controler
