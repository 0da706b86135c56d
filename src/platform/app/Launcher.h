#pragma once

#include <functional>

namespace platform {

class Application;

// The program's entry: reads the command line (printing --help or what is wrong with it), makes the
// application, lets `start` set the game up on it, and runs it. Returns the exit status.
class Launcher {
  public:
    static int run(int argc, const char* const* argv, const std::function<void(Application&)>& start);
};

}  // namespace platform
