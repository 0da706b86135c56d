// Program entry: hands the command line to the application runtime.
#include "platform/app/Application.h"
#include "platform/app/Launcher.h"

int main(int argc, char** argv) {
    return platform::Launcher::run(argc, argv,
                                   [](platform::Application& app) { app.startDisplayLayer({}, {}); });
}
