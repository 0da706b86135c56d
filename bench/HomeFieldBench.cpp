// Runs the whole game headless into the home field of a saved game and counts the allocations of its
// steady frames: the field's tick (the home models stepped, every object redrawn from its fixed image
// pool in depth order) must allocate nothing while nobody touches the screen. Exits non-zero when a
// steady frame allocated.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "AllocationCounter.h"
#include "Preloader.h"
#include "platform/app/Application.h"
#include "platform/app/Options.h"

namespace {

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string_view(argv[1]) == "--quick";
    const int steadyFrames = quick ? 300 : 3000;

    const auto folder = std::filesystem::temp_directory_path() / "home-field-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Past the opening and the home tutorial, with no cool-down: the title's tap goes straight home.
    write(folder / "tutorial.json",
          R"({"ready":{},"complete":{"opening_001":true,"opening_101":true,"stage01_001":true,)"
          R"("stage01_101":true,"stage01_201":true,"fever001":true}})");
    write(folder / "user.json", R"({"exp":{"level":1,"current":0,"max":40},"gold":100,"meat":0})");
    write(folder / "input.txt", "300 began 320 480\n301 ended 320 480\n");

    auto parsed = platform::Options::parse({"--headless", "--assets", GAME_BENCH_ASSET_DIR, "--data-dir",
                                            folder.string(), "--seed", "3", "--input",
                                            (folder / "input.txt").string()});
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 2;
    }
    int status = 0;
    {
        platform::Application application(std::get<platform::Options>(parsed));
        application.open();
        std::function<void()> takeDown = Preloader::launch(application);
        // The title's tap at frame 300 loads the game; the monsters have walked to their stands long before
        // frame 900.
        for (int frame = 0; frame < 900; ++frame) application.step();
        const long before = bench::allocations.load();
        for (int frame = 0; frame < steadyFrames; ++frame) application.step();
        const long allocated = bench::allocations.load() - before;
        std::printf("home field: %d steady frames, %ld allocations\n", steadyFrames, allocated);
        if (allocated != 0) status = 1;
        if (takeDown) takeDown();
    }
    std::filesystem::remove_all(folder);
    return status;
}
