#pragma once

#include "core/BaseCommand.h"
#include "events/GameLoopEvent.h"

namespace controllers {

// Runs once, on the context's start-up notice: loads the atlas "common" and the font "DotGothic24",
// paints the stage black, starts the game loop (one reused UPDATE per rendered frame) and adds the
// scene view. The frame listener keeps the command alive for the rest of the run.
class StartupCommand : public core::BaseCommand {
  public:
    void execute() override;

  private:
    void loadFont();
    void start();

    events::GameLoopEvent _update{events::GameLoopEvent::UPDATE};
};

}  // namespace controllers
