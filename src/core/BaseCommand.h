#pragma once

#include "core/LoadFailureAlert.h"
#include "framework/Command.h"

namespace core {

// Base of every command of the game.
class BaseCommand : public framework::Command {
  protected:
    void textureLoadFailed() const { sendLoadFailureAlert(*this); }
};

}  // namespace core
