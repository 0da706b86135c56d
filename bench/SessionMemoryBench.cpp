// Resident memory over a long session of the real game, headless, each part in a fresh process.
// Screens: after the first 20 openings of the book, visits of the cage and openings of the config
// window, and after 800, 400 and 400 of them. Whole game: at home on the first visit of a new game
// played to its end, and at home after the end. Exits non-zero when the screens grew it by 2 MB or the
// whole game by 10 MB. With --quick the screens are visited a tenth as often and the whole game is not
// played.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/scene/events/SceneChangeEvent.h"
#include "game/playthrough/Playthrough.h"
#include "game/support/PlayedGame.h"
#include "popup/book/events/BookEvent.h"
#include "popup/config/events/ConfigEvent.h"

namespace {

using testing_support::PlayedGame;

constexpr std::int64_t MOST_FRAMES = 60 * 60 * 60 * 3;  // three hours of play

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

void show(PlayedGame& game, const std::string& scene) {
    using core::scene::events::SceneChangeEvent;
    game.dispatch(SceneChangeEvent(SceneChangeEvent::START, scene));
    game.framesUntil([&] { return game.scene() == scene; }, 600);
    game.frames(10);
}

// A window opened over home and closed again (the book or the config window).
template <class WindowEvent>
void openAndClose(PlayedGame& game) {
    game.dispatch(WindowEvent(WindowEvent::OPEN));
    game.frames(5);
    game.dispatch(WindowEvent(WindowEvent::CLOSE));
    game.frames(2);
}

void visitCage(PlayedGame& game) {
    show(game, "cage");
    show(game, "home");
}

// The growth in kB from the first 20 visits of each screen to the end of all of them.
long screensGrowthKb(int books, int cages, int configs) {
    PlayedGame game;
    game.playToFirstScene();
    show(game, "home");
    for (int i = 0; i < 20; ++i) {
        openAndClose<popup::book::events::BookEvent>(game);
        visitCage(game);
        openAndClose<popup::config::events::ConfigEvent>(game);
    }
    const long settled = residentKb();
    for (int i = 20; i < books; ++i) openAndClose<popup::book::events::BookEvent>(game);
    for (int i = 20; i < cages; ++i) visitCage(game);
    for (int i = 20; i < configs; ++i) openAndClose<popup::config::events::ConfigEvent>(game);
    const long after = residentKb();
    std::printf("screens: %ld kB after 20 of each, %ld kB after %d books, %d cages, %d config windows\n",
                settled, after, books, cages, configs);
    return after - settled;
}

// The growth in kB from the first home visit of a new game to home after its end; none when the game
// could not be played to its end.
std::optional<long> wholeGameGrowthKb() {
    testing_support::Playthrough run;
    run.start();
    long firstHome = -1;
    while (!run.finished()) {
        if (run.game.framesStepped >= MOST_FRAMES) break;
        if (const auto failure = run.step(); !failure.empty()) {
            std::printf("the playthrough failed: %s\n", failure.c_str());
            return std::nullopt;
        }
        if (firstHome < 0 && run.game.scene() == "home") firstHome = residentKb();
    }
    const long end = residentKb();
    std::printf("whole game: %ld kB at the first home visit, %ld kB at home after the end%s\n", firstHome,
                end, run.finished() ? "" : " (not finished)");
    if (!run.finished()) return std::nullopt;
    return end - firstHome;
}

// Runs the part in a process of its own, so that neither part starts from what the other left in the
// heap or in the process-wide atlas cache; whether it held its budget.
bool inFreshProcess(bool (*part)()) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const bool held = part();
        std::fflush(stdout);
        _exit(held ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The sanitizer keeps freed memory in quarantine: what the process holds then says nothing of the game.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MEASURED = false;
#else
constexpr bool MEASURED = true;
#endif

bool quick = false;

bool wholeGameKeepsHomeFlat() {
    const auto game = wholeGameGrowthKb();
    if (game) std::printf("whole game grew %ld kB\n", *game);
    if (game && (!MEASURED || *game <= 10 * 1024)) return true;
    std::printf("FAIL: the whole game grew memory at home by more than 10 MB\n");
    return false;
}

bool screensKeepMemoryFlat() {
    const long screens = quick ? screensGrowthKb(80, 40, 40) : screensGrowthKb(800, 400, 400);
    std::printf("screens grew %ld kB\n", screens);
    if (!MEASURED || screens <= 2 * 1024) return true;
    std::printf("FAIL: the screens grew memory by more than 2 MB\n");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    quick = argc > 1 && std::string_view(argv[1]) == "--quick";
    if (!PlayedGame::assetsBuilt()) {
        std::printf("the assets are not built\n");
        return 0;
    }
    bool held = inFreshProcess(screensKeepMemoryFlat);
    if (!quick) held = inFreshProcess(wholeGameKeepsHomeFlat) && held;
    return held ? 0 : 1;
}
