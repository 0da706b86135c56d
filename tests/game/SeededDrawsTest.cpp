#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Logger.h"
#include "Main.h"
#include "MainContext.h"
#include "MainView.h"
#include "game/support/HeadlessGame.h"
#include "models/MasterDataModels.h"

namespace {

using testing_support::HeadlessGame;

bool logged(const std::string& line) {
    const auto& logs = Logger::logs();
    return std::find(logs.begin(), logs.end(), line) != logs.end();
}

// The whole game with `seed`, through the title's tap that loads the master data, and then a run of
// every kind of draw the data models make, in turn, each among at least two possibilities.
std::vector<std::string> drawsOfARun(const std::string& seed) {
    Logger::clearLogs();
    HeadlessGame game{{"--seed", seed}};
    game.frames(1);
    bool titleStarted = false;
    game.preloader().notices().addStartTitleListener([&titleStarted] { titleStarted = true; });
    game.framesUntil([&] { return titleStarted; });
    game.application->injectTouch(platform::TouchPhase::Began, {320, 700});
    game.application->injectTouch(platform::TouchPhase::Ended, {320, 700});
    game.framesUntil([] { return logged("INFO: saved state loaded; first scene prologue"); });

    auto& injector = game.preloader().main()->view()->context().injector();
    std::vector<std::string> draws;
    for (int i = 0; i < 24; ++i) {
        const auto* monster = injector.get<models::MonsterDataModel>().getRandomMonsterDataByRarity(2, 4);
        const auto* comment = injector.get<models::MonsterCommentDataModel>().getRandomDataById("m1");
        const auto* catchOfArea = injector.get<models::AreaMonsterDataModel>().getRandomMonsterByArea("a1");
        if (monster == nullptr || comment == nullptr || catchOfArea == nullptr) {
            ADD_FAILURE() << "the master data did not load";
            break;
        }
        draws.push_back(monster->id + " " + comment->comment + " " + catchOfArea->id + " " +
                        injector.get<models::PlayerMessageDataModel>().getRandomMessage(2));
    }
    return draws;
}

TEST(SeededDraws, TheSameSeedDrawsTheSameInEveryRunOfTheGame) {
    const auto first = drawsOfARun("20261229");
    EXPECT_EQ(drawsOfARun("20261229"), first);
    EXPECT_NE(drawsOfARun("7"), first) << "the seed reaches the draws";
}

}  // namespace
