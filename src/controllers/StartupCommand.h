#pragma once

#include "core/BaseCommand.h"
#include "events/GameDataEvent.h"
#include "events/GameLoopEvent.h"

namespace platform {
class LocalStoreProvider;
}

namespace controllers {

// Runs once, on the context's start-up notice: loads the atlas "common" and the font "DotGothic24",
// paints the stage black, starts the game loop (one reused UPDATE per rendered frame) and adds the
// scene view. The frame listener keeps the command alive for the rest of the run; after each tick it
// saves the whole game if a store was flushed during the frame, so that what one moment changed (a
// script flag, an unlock, a setting) reaches the disk in one commit with the rest of the game.
class StartupCommand : public core::BaseCommand {
  public:
    void execute() override;

  private:
    void loadFont();
    void start();

    events::GameLoopEvent _update{events::GameLoopEvent::UPDATE};
    events::GameDataEvent _save{events::GameDataEvent::SAVE};
    platform::LocalStoreProvider* _stores = nullptr;
};

}  // namespace controllers
