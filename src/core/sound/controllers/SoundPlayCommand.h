#pragma once

#include "core/BaseCommand.h"

namespace core::sound::controllers {

// Music and effect requests: the music or the effect of a key through the sound model.
class SoundPlayCommand final : public BaseCommand {
  public:
    void execute() override;
};

}  // namespace core::sound::controllers
