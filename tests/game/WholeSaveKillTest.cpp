#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/tutorial/events/TutorialEvent.h"
#include "events/GameDataEvent.h"
#include "events/GoldEvent.h"
#include "game/support/HeadlessGame.h"
#include "platform/TemporaryDirectory.h"
#include "platform/store/LocalStoreProvider.h"
#include "scenes/cage/events/CageMonsterEvent.h"

namespace {

using testing_support::HeadlessGame;

// The game, in a child process, loads the saved state from `dataDir`, says so on `ready`, and then
// saves without end, each save after one more gold and one more monster in the cage, until killed.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& dataDir, int ready) {
    std::freopen("/dev/null", "w", stderr);
    HeadlessGame game{{"--data-dir", dataDir.string()}};
    if (!game.loadSavedState()) _exit(1);
    (void)!write(ready, "r", 1);
    auto& context = game.context();
    const events::GoldEvent gold(events::GoldEvent::ADD, 1);
    const scenes::cage::events::CageMonsterEvent caught(scenes::cage::events::CageMonsterEvent::REGISTER,
                                                        "m1", 1, false);
    const events::GameDataEvent save(events::GameDataEvent::SAVE);
    for (;;) {
        context.dispatch(gold);
        context.dispatch(caught);
        context.dispatch(save);
    }
}

std::int64_t stored(platform::LocalStoreProvider& stores, const char* store,
                    const nlohmann::json::json_pointer& at) {
    const auto& data = stores.store(store).data();
    return data.contains(at) ? data[at].get<std::int64_t>() : 0;
}

// Killed at a different moment of its saves each time, the game must leave the gold, the cage and the
// achievement counter of gold all from one save: the next start reads one state, never a mix.
TEST(WholeSave, AGameKilledDuringItsSavesLeavesEveryStoreFromOneSave) {
    TemporaryDirectory data("whole-save");
    std::int64_t before = 0;
    for (int round = 0; round < 10; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            saveUntilKilled(data.path(), ready[1]);
        }
        close(ready[1]);
        char said = 0;
        const bool started = read(ready[0], &said, 1) == 1;
        close(ready[0]);
        if (started) {
            // Once a first save stands, the kill falls at a different point of the saves each round.
            for (int waited = 0; waited < 5000 && !std::filesystem::exists(data.path() / "user.json");
                 ++waited)
                ::usleep(1000);
            ::usleep(static_cast<useconds_t>(round * 7000));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(started) << "round " << round << ": the game did not load its saved state";

        auto stores = platform::LocalStoreProvider::inDirectory(data.path());
        const std::int64_t gold = stored(stores, "user", nlohmann::json::json_pointer("/gold"));
        EXPECT_EQ(stored(stores, "cage", nlohmann::json::json_pointer("/monster/m1")), gold)
            << "round " << round;
        EXPECT_EQ(stored(stores, "achievement", nlohmann::json::json_pointer("/gold")), gold)
            << "round " << round;
        EXPECT_GE(gold, before) << "round " << round << ": a save was lost";
        before = gold;
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            const auto name = entry.path().filename().string();
            EXPECT_FALSE(name.starts_with(".") || name.find(".bad-") != std::string::npos)
                << "round " << round << ": left behind " << name;
        }
    }
    EXPECT_GT(before, 0) << "no save was ever committed";
}

// What a moment changes between saves (script flags, an unlock, a catch) reaches the disk in one commit
// with every other store at the end of its frame, never a store on its own before it.
TEST(WholeSave, FlagsAndCountsChangedBetweenSavesAreCommittedTogetherAtTheEndOfTheFrame) {
    TemporaryDirectory data("whole-save-moment");
    HeadlessGame game{{"--data-dir", data.path().string()}};
    ASSERT_TRUE(game.loadSavedState());
    game.frames(2);
    auto& stores = game.context().injector().get<platform::LocalStoreProvider>();
    const auto commits = stores.commitCount();
    using common::tutorial::events::TutorialEvent;
    game.context().dispatch(TutorialEvent(TutorialEvent::COMPLETE, "stage01_001"));
    game.context().dispatch(TutorialEvent(TutorialEvent::READY, "stage01_101"));
    game.context().dispatch(events::GoldEvent(events::GoldEvent::ADD, 30));
    EXPECT_EQ(stores.commitCount(), commits) << "nothing is written in the middle of the moment";
    EXPECT_FALSE(platform::LocalStoreProvider::inDirectory(data.path())
                     .store("tutorial")
                     .data()
                     .contains("/complete/stage01_001"_json_pointer));
    game.frames(1);
    EXPECT_EQ(stores.commitCount(), commits + 1);
    auto saved = platform::LocalStoreProvider::inDirectory(data.path());
    EXPECT_EQ(saved.store("tutorial").data()["complete"]["stage01_001"], true);
    EXPECT_EQ(saved.store("tutorial").data()["ready"]["stage01_101"], true);
    EXPECT_EQ(stored(saved, "user", nlohmann::json::json_pointer("/gold")), 30);
    EXPECT_EQ(stored(saved, "achievement", nlohmann::json::json_pointer("/gold")), 30);
}

}  // namespace
