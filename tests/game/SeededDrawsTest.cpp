#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/support/HeadlessGame.h"
#include "models/MasterDataModels.h"

namespace {

using testing_support::HeadlessGame;

// The whole game with `seed`, through the title's tap that loads the master data, and then a run of
// every kind of draw the data models make, in turn, each among at least two possibilities.
std::vector<std::string> drawsOfARun(const std::string& seed) {
    HeadlessGame game{{"--seed", seed}};
    EXPECT_TRUE(game.loadSavedState());
    auto& injector = game.context().injector();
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
