#pragma once

#include <memory>
#include <string>

namespace platform {

class Application;
class DisplayObjectContainer;
class TextField;

// What the stand-in advertising service shows while its video plays: a full-screen native view with
// a countdown, above the stopped game.
class StandInVideoScreen {
  public:
    StandInVideoScreen(Application& application, std::string fontId);

    // The seconds left, or -1 when the video is over.
    void present(int secondsLeft);

  private:
    Application& _application;
    std::shared_ptr<DisplayObjectContainer> _screen;
    std::shared_ptr<TextField> _countdown;
};

}  // namespace platform
