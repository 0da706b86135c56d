// Program entry: reads the command line and runs the game on the application.
#include "Preloader.h"
#include "platform/app/Launcher.h"

int main(int argc, char** argv) {
    return platform::Launcher::run(argc, argv, Preloader::launch);
}
