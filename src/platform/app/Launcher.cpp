/*
 * Chains the start-up steps and turns their outcome into an exit status: 2 for a bad command line,
 * 1 when the application cannot open, 0 after the help text, else what the run returned.
 */
#include "platform/app/Launcher.h"

#include <cstdio>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/Options.h"

namespace platform {

int Launcher::run(int argc, const char* const* argv, const Start& start) {
    const std::string program = argc > 0 ? argv[0] : "monster_idle";
    auto parsed = Options::parse(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error->c_str());
        return 2;
    }
    Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::fputs(Options::usage(program).c_str(), stdout);
        return 0;
    }
    Application application(std::move(options));
    if (!application.open()) return 1;
    // An empty `start` leaves takeDown empty as well, which the check after the run allows for.
    const std::function<void()> takeDown = start ? start(application) : nullptr;
    const int status = application.run();
    if (takeDown) takeDown();
    return status;
}

}  // namespace platform
