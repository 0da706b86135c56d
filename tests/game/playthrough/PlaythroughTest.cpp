#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "Logger.h"
#include "common/tutorial/models/TutorialModel.h"
#include "game/playthrough/Player.h"
#include "game/support/PlayedGame.h"
#include "models/UserModel.h"
#include "platform/store/LocalStoreProvider.h"

namespace {

using testing_support::PlayedGame;
using testing_support::Player;

bool loggedAnError(std::string* line) {
    for (const auto& entry : Logger::logs()) {
        if (entry.rfind("ERROR:", 0) == 0 || entry.rfind("FATAL:", 0) == 0) {
            *line = entry;
            return true;
        }
    }
    return false;
}

// What the saved user store holds, read from disk as the next launch would, against the live model.
void expectSavedUserAgrees(const PlayedGame& game, const std::string& when) {
    auto stores = platform::LocalStoreProvider::inDirectory(game.dataDir.path());
    const auto& saved = stores.store("user").data();
    if (saved.empty()) return;  // a new game writes its first save on leaving the home field
    const auto& user = game.get<models::UserModel>();
    EXPECT_EQ(saved.value("/exp/level"_json_pointer, -1), user.exp().level()) << when;
    EXPECT_EQ(saved.value("gold", -1), user.gold()) << when;
}

// A new game played by touches alone from the title through every level of the shipped master data,
// with its bosses, stories and results, the interlude, the ending and the epilogue, and back home; with
// fevers, videos, expeditions, the cage, the book (a claim and a replay) and the config window on the
// way. No error is logged, no screen goes two minutes without a way on, and what is saved agrees with
// the game after every scene.
TEST(Playthrough, ANewGamePlayedByTouchesAloneToTheEndAndBackHome) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    constexpr std::int64_t STUCK_FRAMES = 60 * 120;
    constexpr std::int64_t MOST_FRAMES = 60 * 60 * 60 * 3;  // three hours of play
    const bool tracing = std::getenv("PLAYTHROUGH_TRACE") != nullptr;
    const bool gallery = std::getenv("PLAYTHROUGH_GALLERY") != nullptr;
    std::set<std::string> pictured;
    Logger::clearLogs();
    PlayedGame game;
    game.playToFirstScene();
    Player player(game);
    const auto& user = game.get<models::UserModel>();
    const auto& scripts = game.get<common::tutorial::models::TutorialModel>();
    std::map<std::string, int> moves;
    std::set<std::string> scenes;
    std::map<std::int64_t, std::int64_t> framesPerLevel;
    std::string lastState, lastScene;
    std::int64_t framesSinceProgress = 0;
    const auto finished = [&] {
        return scripts.checkComplete("epilogue_001") && game.scene() == "home" &&
               game.requestedScene() == "home";
    };
    while (!finished() && game.framesStepped < MOST_FRAMES) {
        if (gallery && pictured.insert(player.screenName()).second) {
            game.frames(40);  // faded in, text typed
            game.screenshot(
                std::to_string(pictured.size() + 100).substr(1) + "-" + player.screenName() + ".png",
                "gallery");
        }
        const std::int64_t before = game.framesStepped;
        const std::string done = player.move();
        ++moves[done.substr(0, done.find(' '))];
        const std::int64_t spent = game.framesStepped - before;
        framesPerLevel[user.exp().level()] += spent;
        if (tracing)
            std::printf("%lld %s %s\n", static_cast<long long>(before), game.scene().c_str(), done.c_str());

        if (game.scene() != lastScene) {
            scenes.insert(game.scene());
            lastScene = game.scene();
            expectSavedUserAgrees(game, "on entering " + lastScene);
        }
        const std::string state = game.scene() + "|" + std::to_string(user.exp().level()) + "|" +
                                  std::to_string(user.exp().current()) + "|" + std::to_string(user.gold()) +
                                  "|" + std::to_string(moves.size());
        framesSinceProgress = state == lastState ? framesSinceProgress + spent : 0;
        lastState = state;
        if (framesSinceProgress >= STUCK_FRAMES) game.screenshot("playthrough-stuck.png");
        ASSERT_LT(framesSinceProgress, STUCK_FRAMES)
            << "no way on from " << state << " (see playthrough-stuck.png)";
        std::string error;
        ASSERT_FALSE(loggedAnError(&error)) << error;
    }
    EXPECT_TRUE(finished()) << "still at level " << user.exp().level() << " after three hours of play";
    for (const char* scene :
         {"prologue", "opening", "home", "story", "adventure", "cage", "interlude", "ending", "epilogue"}) {
        EXPECT_EQ(scenes.count(scene), 1u) << scene;
    }
    for (const char* trip : {"config", "cage", "book", "replay"}) EXPECT_TRUE(player.done[trip]) << trip;
    for (const char* move : {"fever", "expedition", "claim", "dialogue"}) EXPECT_GT(moves[move], 0) << move;

    for (const auto& [what, count] : moves) std::printf("%s: %d\n", what.c_str(), count);
    for (const auto& [level, frames] : framesPerLevel) {
        std::printf("level %lld: %.0f s of play\n", static_cast<long long>(level),
                    static_cast<double>(frames) / 60);
    }
}

}  // namespace
