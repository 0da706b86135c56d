#pragma once

#include "core/BaseCommand.h"

namespace core::sound::controllers {

// Pauses the current music where it stands, or resumes it from there.
class SoundPauseCommand final : public BaseCommand {
  public:
    void execute() override;
};

}  // namespace core::sound::controllers
