#pragma once

#include "core/BaseCommand.h"

namespace core::sound::controllers {

// Registers an embedded sound under its key.
class SoundRegisterCommand final : public BaseCommand {
  public:
    void execute() override;
};

}  // namespace core::sound::controllers
