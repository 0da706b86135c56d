#pragma once

#include "core/BaseCommand.h"

namespace common::dialogue::controler {

// Opens the dialogue over everything on the context view, or closes it.
class DialogueCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace common::dialogue::controler
