#pragma once

#include "core/BaseCommand.h"

namespace core::sound::controllers {

// Stops the music of a key, or the current music when no key is given.
class SoundStopCommand final : public BaseCommand {
  public:
    void execute() override;
};

}  // namespace core::sound::controllers
