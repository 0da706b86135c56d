#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/scene/events/SceneChangeEvent.h"
#include "events/GameDataEvent.h"
#include "game/playthrough/Playthrough.h"
#include "platform/TemporaryDirectory.h"
#include "platform/store/LocalStoreProvider.h"
#include "scenes/home/events/PlayerAttackEvent.h"

namespace {

using testing_support::PlayedGame;
using testing_support::Playthrough;

constexpr std::int64_t MOST_FRAMES = 60 * 60 * 60 * 3;  // three hours of play

// Plays until the end or a failure; the failure, or nothing.
std::string playToTheEnd(Playthrough& run) {
    while (!run.finished()) {
        if (run.game.framesStepped >= MOST_FRAMES) return "not finished after three hours of play";
        if (auto failure = run.step(); !failure.empty()) return failure;
    }
    return {};
}

// What a launch reads back: the stores that hold captures, gold, levels and claims.
struct SavedState {
    nlohmann::json user, cage, book, achievement;
};
SavedState savedState(const std::filesystem::path& folder) {
    auto stores = platform::LocalStoreProvider::inDirectory(folder);
    return {stores.store("user").data(), stores.store("cage").data(), stores.store("book").data(),
            stores.store("achievement").data()};
}

// A relaunched game holds what its save held, nothing lost and nothing counted twice: saved again at
// once, it writes the same captures, book, counters and claims, level, experience, gold and items.
std::string resumeDisagreement(const PlayedGame& game, const SavedState& before) {
    if (before.user.empty()) return {};  // killed before the first save: a new game again
    game.dispatch(events::GameDataEvent(events::GameDataEvent::SAVE));
    const SavedState after = savedState(game.dataPath());
    if (after.cage != before.cage) return "cage " + before.cage.dump() + " became " + after.cage.dump();
    if (after.book != before.book) return "book " + before.book.dump() + " became " + after.book.dump();
    if (after.achievement != before.achievement)
        return "achievements " + before.achievement.dump() + " became " + after.achievement.dump();
    for (const char* key : {"exp", "gold", "meat"}) {
        if (after.user[key] != before.user[key])
            return std::string(key) + " " + before.user[key].dump() + " became " + after.user[key].dump();
    }
    return {};
}

// Where a playthrough is cut short: the `occurrence`-th time after launch that the moment comes.
struct KillPoint {
    std::string moment;  // "chain", "story", "settlement" or "save"
    int occurrence;
};

// In a child process: plays on from what the folder holds, from the time on the wall clock, and dies of
// SIGKILL at the point, as a pulled plug would; the wall clock goes on with the game's time. Exits 2
// on a failed check, 3 if the point never came.
[[noreturn]] void playUntilKilled(const std::filesystem::path& folder, const KillPoint& point,
                                  std::int64_t& wallClock) {
    std::freopen("/dev/null", "w", stderr);
    const SavedState before = savedState(folder);
    Playthrough run(folder, wallClock);
    run.start();
    if (const auto disagreement = resumeDisagreement(run.game, before); !disagreement.empty()) {
        std::printf("resumed with %s\n", disagreement.c_str());
        std::fflush(stdout);
        _exit(2);
    }
    int seen = 0;
    bool kill = false;
    std::int64_t killAtFrame = -1;
    auto& bus = run.game.context().bus();
    if (point.moment == "save") {  // as the save is asked for, before or while its stores are written
        bus.addListener(events::GameDataEvent::SAVE, [&](const framework::Event&) {
            if (++seen == point.occurrence) raise(SIGKILL);
        });
    } else if (point.moment == "chain") {  // the hero on his way along the monsters
        bus.addListener(scenes::home::events::PlayerAttackEvent::START,
                        [&](const framework::Event&) { kill = kill || ++seen == point.occurrence; });
    } else if (point.moment == "story") {  // two and a half seconds into a boss story
        bus.addListener(core::scene::events::SceneChangeEvent::COMPLETE, [&](const framework::Event& e) {
            const auto& change = static_cast<const core::scene::events::SceneChangeEvent&>(e);
            if (change.name() == "story" && ++seen == point.occurrence)
                killAtFrame = run.game.framesStepped + 150;
        });
    }
    std::string lastScreen;
    while (!run.finished()) {
        if (!run.step().empty()) _exit(2);
        wallClock = run.now();
        if (point.moment == "settlement") {  // the expedition's rewards just paid
            const std::string screen = run.player.screenName();
            if (screen == "adventure-result" && screen != lastScreen) kill = ++seen == point.occurrence;
            lastScreen = screen;
        }
        if (kill || (killAtFrame >= 0 && run.game.framesStepped >= killAtFrame)) raise(SIGKILL);
    }
    _exit(3);
}

// A new game played by touches alone from the title through every level of the shipped master data,
// with its bosses, stories and results, the interlude, the ending and the epilogue, and back home; with
// fevers, videos, expeditions, the cage, the book (a claim and a replay) and the config window on the
// way. No error is logged, no screen goes two minutes without a way on, what is saved agrees with the
// game after every scene, and each scene change leaves loaded only the atlases the new scene read and
// those kept for the whole run.
TEST(Playthrough, ANewGamePlayedByTouchesAloneToTheEndAndBackHome) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    Playthrough run;
    run.start();
    ASSERT_EQ(playToTheEnd(run), "") << "at level " << run.game.get<models::UserModel>().exp().level();
    for (const char* scene :
         {"prologue", "opening", "home", "story", "adventure", "cage", "interlude", "ending", "epilogue"}) {
        EXPECT_EQ(run.scenes.count(scene), 1u) << scene;
    }
    for (const char* trip : {"config", "cage", "book", "replay"}) EXPECT_TRUE(run.player.done[trip]) << trip;
    for (const char* move : {"fever", "expedition", "claim", "dialogue"})
        EXPECT_GT(run.moves[move], 0) << move;
    EXPECT_GT(run.atlasChecks, 40);
    run.printSummary();
}

// The same game killed in the middle of a boss story (after the first save), of an attack chain, right
// after an expedition's settlement and at a save, each at a seeded occurrence, and relaunched on its data
// folder each time: every launch resumes with exactly what was saved, and the last one plays on to the end.
TEST(Playthrough, KilledAtSeededPointsEachLaunchResumesWithWhatWasSavedAndTheLastFinishes) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    TemporaryDirectory data("playthrough-kills");
    // The time of the world outside, shared with the children: a relaunch starts a minute after the
    // moment its predecessor died, as on a real device.
    auto* wallClock = static_cast<std::int64_t*>(
        mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(wallClock, MAP_FAILED);
    *wallClock = 0;
    constexpr std::int64_t DOWN_MS = 60'000;
    std::mt19937 seeded(20261229);
    const auto pick = [&seeded](int low, int high) {
        return std::uniform_int_distribution(low, high)(seeded);
    };
    const std::vector<KillPoint> points = {
        {"story", pick(1, 3)}, {"chain", pick(3, 30)}, {"settlement", 1}, {"save", pick(2, 8)}};
    for (const auto& point : points) {
        std::fflush(stdout);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) playUntilKilled(data.path(), point, *wallClock);
        int status = 0;
        ::waitpid(child, &status, 0);
        *wallClock += DOWN_MS;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "killed at " << point.moment << " " << point.occurrence << ": exited with "
            << WEXITSTATUS(status);
    }
    const SavedState before = savedState(data.path());
    Playthrough run(data.path(), *wallClock);
    munmap(wallClock, sizeof(std::int64_t));
    run.start();
    EXPECT_EQ(resumeDisagreement(run.game, before), "");
    ASSERT_EQ(playToTheEnd(run), "") << "at level " << run.game.get<models::UserModel>().exp().level();
}

}  // namespace
