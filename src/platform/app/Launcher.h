#pragma once

#include <functional>

namespace platform {

class Application;

// The program's entry: reads the command line (printing --help or what is wrong with it), makes the
// application, lets `start` set the game up on it, and runs it. What `start` returns runs once the
// application has stopped and before it goes, to take the game down. Returns the exit status.
class Launcher {
  public:
    using Start = std::function<std::function<void()>(Application&)>;
    static int run(int argc, const char* const* argv, const Start& start);
};

}  // namespace platform
