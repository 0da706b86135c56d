#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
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
    nlohmann::json user, cage, book, achievement, tutorial;
    bool operator==(const SavedState&) const = default;
};
SavedState savedState(const std::filesystem::path& folder) {
    auto stores = platform::LocalStoreProvider::inDirectory(folder);
    return {stores.store("user").data(), stores.store("cage").data(), stores.store("book").data(),
            stores.store("achievement").data(), stores.store("tutorial").data()};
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

std::int64_t counted(const nlohmann::json& object, const char* key, std::int64_t fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() && *found != 0 ? found->get<std::int64_t>()
                                                                              : fallback;
}

// The stores on disk hold one moment of the game: the achievement counters of captures, first
// registrations and levels count what the book, the cage and the user hold. Every capture, at home,
// on an expedition or of a story's boss, is registered in the book once; the cage keeps the ones it
// can take.
std::string crossStoreDisagreement(const SavedState& saved) {
    std::int64_t registrations = 0, kinds = 0, caged = 0;
    const nlohmann::json book = saved.book.value("enemy", nlohmann::json::object());
    const nlohmann::json cage = saved.cage.value("monster", nlohmann::json::object());
    for (const auto& [code, count] : book.items()) {
        if (!count.is_number_integer() || count.get<std::int64_t>() <= 0) continue;
        registrations += count.get<std::int64_t>();
        ++kinds;
    }
    for (const auto& [code, count] : cage.items()) caged += count.get<std::int64_t>();
    const std::int64_t level = saved.user.value("/exp/level"_json_pointer, std::int64_t{1});
    std::string faults;
    const auto compare = [&](const char* what, std::int64_t counter, std::int64_t held) {
        if (counter != held)
            faults += std::string(faults.empty() ? "" : "; ") + what + " counter " + std::to_string(counter) +
                      " against " + std::to_string(held);
    };
    compare("capture", counted(saved.achievement, "capture", 0), registrations);
    compare("book", counted(saved.achievement, "enemybook", 0), kinds);
    compare("level", counted(saved.achievement, "level", 1), level);
    if (caged > registrations)
        faults += (faults.empty() ? "" : "; ") + std::to_string(caged) + " caged, more than captured";
    return faults;
}

// Where a playthrough is cut short: the `occurrence`-th time after launch that the moment comes.
struct KillPoint {
    std::string moment;  // "chain", "story", "run", "save" or "write"
    int occurrence;
    // The player goes straight on, the side trips (the config window, the cage, the book) taken already.
    bool straightOn = false;
    // A "write" launch that departs on an expedition first dies a second into its run.
    bool intoRun = false;
};

// What a test and the launches it kills share: the time of the world outside, and where the last
// launch died.
struct Shared {
    std::int64_t wallClock = 0;
    bool diedInRun = false;
};

// In a child process: plays on from what the folder holds, from the time on the wall clock, and dies of
// SIGKILL at the point, as a pulled plug would; the wall clock goes on with the game's time. Exits 2
// on a failed check, 3 if the point never came.
[[noreturn]] void playUntilKilled(const std::filesystem::path& folder, const KillPoint& point,
                                  Shared& shared) {
    std::freopen("/dev/null", "w", stderr);
    const SavedState before = savedState(folder);
    Playthrough run(folder, shared.wallClock);
    if (point.straightOn) {
        for (const char* trip : {"config", "cage", "book", "replay"}) run.player.done[trip] = true;
    }
    run.start();
    if (const auto disagreement = resumeDisagreement(run.game, before); !disagreement.empty()) {
        std::printf("resumed with %s\n", disagreement.c_str());
        std::fflush(stdout);
        _exit(2);
    }
    int seen = 0;
    bool kill = false, followIntoRun = point.moment == "run";
    std::int64_t killAtFrame = -1;
    auto& bus = run.game.context().bus();
    auto& stores = run.game.get<platform::LocalStoreProvider>();
    if (point.moment == "save") {  // as the save is asked for, before or while its stores are written
        bus.addListener(events::GameDataEvent::SAVE, [&](const framework::Event&) {
            if (++seen == point.occurrence) raise(SIGKILL);
        });
    } else if (point.moment == "write") {
        // Right after a write of the stores has reached the disk (every write is a commit). A departure
        // on an expedition before then is followed into its run, its catch paid, and the launch dies there.
        stores.setCommittedListener([&] {
            if (followIntoRun) return;
            ++seen;
            if (point.intoRun && run.game.requestedScene() == "adventure") {
                followIntoRun = true;
            } else if (seen == point.occurrence) {
                raise(SIGKILL);
            }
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
    while (!run.finished()) {
        if (const auto failure = run.step(); !failure.empty()) {
            std::printf("%s\n", failure.c_str());
            std::fflush(stdout);
            _exit(2);
        }
        shared.wallClock = run.now();
        // A second into an expedition's run, its catch paid at departure.
        if (followIntoRun && killAtFrame < 0 && run.player.screenName() == "adventure") {
            shared.diedInRun = true;
            killAtFrame = run.game.framesStepped + 60;
        }
        if (kill || (killAtFrame >= 0 && run.game.framesStepped >= killAtFrame)) raise(SIGKILL);
    }
    _exit(3);
}

// A launch in a child process on the folder, killed at the point; its wait status. The shared wall
// clock goes on while the game is down, as on a real device: a minute, unless told otherwise.
int launchKilledAt(const std::filesystem::path& folder, const KillPoint& point, Shared& shared,
                   std::int64_t downMs = 60'000) {
    std::fflush(stdout);
    shared.diedInRun = false;  // until it does
    const pid_t child = fork();
    if (child == 0) playUntilKilled(folder, point, shared);
    int status = 0;
    ::waitpid(child, &status, 0);
    shared.wallClock += downMs;
    return status;
}

// Memory shared with the launches forked after it.
Shared* sharedWithLaunches() {
    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : new (memory) Shared;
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

// The stores of a game stopped between the completion of the first home script and the readying of the
// lesson after it, as an older version could write them: the relaunch plays on to the end.
TEST(Playthrough, AGameStoppedBetweenTwoLessonStepsPlaysOnToTheEnd) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    TemporaryDirectory data("playthrough-lesson-gap");
    std::ofstream(data.path() / "tutorial.json")
        << R"({"complete":{"opening_000":true,"opening_001":true,"stage01_001":true},"ready":{}})";
    Playthrough run(data.path());
    run.start();
    ASSERT_EQ(playToTheEnd(run), "") << "at level " << run.game.get<models::UserModel>().exp().level();
}

// The same game killed in the middle of a boss story (after the first save), of an attack chain, of an
// expedition's run and at a save, each at a seeded occurrence, and relaunched on its data
// folder each time: every launch resumes with exactly what was saved, and the last one plays on to the end.
TEST(Playthrough, KilledAtSeededPointsEachLaunchResumesWithWhatWasSavedAndTheLastFinishes) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    TemporaryDirectory data("playthrough-kills");
    Shared* shared = sharedWithLaunches();
    ASSERT_NE(shared, nullptr);
    std::mt19937 seeded(20261229);
    const auto pick = [&seeded](int low, int high) {
        return std::uniform_int_distribution(low, high)(seeded);
    };
    const std::vector<KillPoint> points = {
        {"story", pick(1, 3)}, {"chain", pick(3, 30)}, {"run", 1}, {"save", pick(2, 8)}};
    for (const auto& point : points) {
        const int status = launchKilledAt(data.path(), point, *shared);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "killed at " << point.moment << " " << point.occurrence << ": exited with "
            << WEXITSTATUS(status);
        EXPECT_EQ(crossStoreDisagreement(savedState(data.path())), "") << "killed at " << point.moment;
    }
    const SavedState before = savedState(data.path());
    Playthrough run(data.path(), shared->wallClock);
    munmap(shared, sizeof(Shared));
    run.start();
    EXPECT_EQ(resumeDisagreement(run.game, before), "");
    ASSERT_EQ(playToTheEnd(run), "") << "at level " << run.game.get<models::UserModel>().exp().level();
}

// A kill after every write: a new game whose every launch dies right after its first write of the
// stores, and is launched again on its folder, and so on to the end of the game; a launch whose write
// is its departure on an expedition dies a second into the run instead (but not two launches running). After
// each kill the stores agree with one another, and each launch resumes with exactly what was saved, with a
// way on: the last launch plays to the end. The side trips are left to the other playthroughs: each launch
// goes straight on. With PLAYTHROUGH_EVERY_WRITE set the sweep takes every write of the game; by default, to
// stay quick, every write of the first launches (the home lessons of the first level), then every tenth.
TEST(Playthrough, KilledAfterEveryWriteTheStoresAgreeAndTheGamePlaysOnToTheEnd) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    TemporaryDirectory data("playthrough-every-write");
    Shared* shared = sharedWithLaunches();
    ASSERT_NE(shared, nullptr);
    const bool everyWrite = std::getenv("PLAYTHROUGH_EVERY_WRITE") != nullptr;
    constexpr int EACH_WRITE_LAUNCHES = 30, STRIDE = 10;
    int kills = 0, runs = 0, writes = 0;
    std::int64_t level = 1;
    // A step that writes twice (leaving home for a story, then its first clear) is never passed by
    // launches that each die at their first write: a launch that left the state as the last one did
    // goes one write further.
    SavedState lastKilled;
    int further = 0;
    for (int launch = 1;; ++launch) {
        const int occurrence = everyWrite || launch <= EACH_WRITE_LAUNCHES ? 1 + further : STRIDE;
        // Relaunched at once, and not into a run after a launch killed in one: with the gate open again
        // at every launch, the player would never leave it.
        const KillPoint point{"write", occurrence, true, !shared->diedInRun};
        ASSERT_LT(launch, 500) << "no end in sight, at level " << level;
        const int status = launchKilledAt(data.path(), point, *shared, 1000);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3) break;  // played to the end
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "launch " << launch << ": exited with " << WEXITSTATUS(status);
        ++(shared->diedInRun ? runs : kills);
        writes += occurrence;
        const SavedState saved = savedState(data.path());
        EXPECT_EQ(crossStoreDisagreement(saved), "")
            << "launch " << launch << (shared->diedInRun ? ", killed in a run" : ", killed after a write");
        level = saved.user.value("/exp/level"_json_pointer, level);
        further = saved == lastKilled ? further + 1 : 0;
        lastKilled = saved;
    }
    munmap(shared, sizeof(Shared));
    std::printf(
        "%d launches killed after a write and %d in expedition runs, over %d writes, up to level %lld\n",
        kills, runs, writes, static_cast<long long>(level));
    EXPECT_GT(runs, 0);
}

}  // namespace
