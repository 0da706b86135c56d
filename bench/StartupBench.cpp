// Start-up: the wall time from launch until the title is ready, the longest frame on the way, and the
// resident memory once the title shows. The run is headless, where game time advances one tick per frame
// however fast the frames go, so the fixed waits of the start-up screen cost no wall time: what is printed
// is the loading alone. With --quick it checks the memory against its budget.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Preloader.h"
#include "core/sound/EmbeddedSounds.h"
#include "platform/app/Application.h"
#include "platform/app/Launcher.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/sound/SdlSoundBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr long RESIDENT_BUDGET_KB = 60 * 1024;
constexpr int FRAMES = 600;

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0 && line[length] == ':')
            return std::stol(line.substr(length + 1));
    }
    return -1;
}

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Run {
    Clock::time_point launched = Clock::now();
    Clock::time_point lastFrame = launched;
    double titleMs = -1;
    double longestFrameMs = 0;
    int framesToTitle = 0;
    long residentKb = -1;
    long peakKb = -1;
};

// The sounds as the game registers them: how long the main thread spends loading them all, how long the
// worker takes to decode the effects ahead, and the longest first play of an effect after that.
void measureEffects(const std::filesystem::path& assets) {
    platform::MainThreadQueue queue;
    platform::SdlSoundBackend backend(assets, queue);
    const auto& registrations = core::sound::EmbeddedSounds::registrations();
    const auto started = Clock::now();
    for (const auto& registration : registrations) backend.load(registration.second);
    const double loadMs = millisSince(started);
    backend.finishDecoding();
    const double decodeMs = millisSince(started);
    double longest = 0;
    for (const auto& [key, asset] : registrations) {
        if (key.starts_with("bgm")) continue;
        const auto playing = Clock::now();
        const auto playback = backend.play(backend.load(asset), 0, 0, 0);
        longest = std::max(longest, millisSince(playing));
        backend.stop(playback);
    }
    std::printf("loading %zu sounds: %.2f ms on the main thread; %d effects decoded ahead in %.1f ms\n",
                registrations.size(), loadMs, backend.decodedSounds(), decodeMs);
    std::printf("longest first play of an effect: %.2f ms\n", longest);
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "startup_bench_data";
    std::filesystem::remove_all(data);
    const std::string frames = std::to_string(FRAMES);
    const std::string dataDir = data.string();
    const char* const args[] = {"startup_bench", "--headless",    "--frames", frames.c_str(),
                                "--data-dir",    dataDir.c_str(), "--seed",   "1"};
    auto run = std::make_shared<Run>();
    const int status = platform::Launcher::run(
        static_cast<int>(std::size(args)), args, [run](platform::Application& application) {
            auto takeDown = Preloader::launch(application);
            std::shared_ptr<Preloader> preloader;
            for (const auto& child : application.overlay().children())
                if (auto found = std::dynamic_pointer_cast<Preloader>(child)) preloader = found;
            if (!preloader) return takeDown;
            preloader->notices().addCompleteListener([run] {
                run->titleMs = millisSince(run->launched);
                run->residentKb = statusKb("VmRSS");
                run->peakKb = statusKb("VmHWM");
            });
            application.addFrameHook([run](double, bool) {
                if (run->titleMs >= 0) return;
                const auto now = Clock::now();
                run->longestFrameMs =
                    std::max(run->longestFrameMs,
                             std::chrono::duration<double, std::milli>(now - run->lastFrame).count());
                run->lastFrame = now;
                ++run->framesToTitle;
            });
            return takeDown;
        });
    std::filesystem::remove_all(data);
    if (status != 0 || run->titleMs < 0) {
        std::fprintf(stderr, "the title never became ready (exit status %d)\n", status);
        return 1;
    }
    std::printf("launch to title ready: %.1f ms over %d frames, longest frame %.1f ms\n", run->titleMs,
                run->framesToTitle, run->longestFrameMs);
    std::printf("resident at the title: %.1f MB (peak %.1f MB)\n", run->residentKb / 1024.0,
                run->peakKb / 1024.0);
    measureEffects(GAME_ASSET_DIR);
#if defined(__SANITIZE_ADDRESS__)
    const bool measured = false;  // the sanitizer's shadow memory is no part of the game's
#else
    const bool measured = true;
#endif
    if (quick && measured && run->residentKb > RESIDENT_BUDGET_KB) {
        std::fprintf(stderr, "resident memory at the title is over its budget of %ld MB\n",
                     RESIDENT_BUDGET_KB / 1024);
        return 1;
    }
    return 0;
}
