#pragma once

#include <functional>
#include <string>

// What happens when the game cannot start (its common atlas or its font cannot be loaded): the reason
// is logged at FATAL and handed to the handler the application installed, which tells the player (in
// the game's own words) and ends the program with a failure status. Tests install a handler that records the call.
class StartupFailure {
  public:
    StartupFailure() = delete;

    using Handler = std::function<void(const std::string& reason)>;
    static void installHandler(Handler handler) { _handler = std::move(handler); }
    static void report(const std::string& reason);

  private:
    static inline Handler _handler;
};
