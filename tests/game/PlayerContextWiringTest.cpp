/*
 * Plays one capture through the game's whole context and reads the result from the models and the
 * header. The data lists are filled in the callback handed to start(), before an event is sent.
 * The header is shown ahead of the capture, so its texts have to follow the changes and not merely
 * start out right.
 */
#include <gtest/gtest.h>

#include "common/header/events/HeaderEvent.h"
#include "core/scene/views/SceneView.h"
#include "events/ExpEvent.h"
#include "events/GoldEvent.h"
#include "game/support/ShellWorld.h"
#include "models/MonsterDataModel.h"
#include "models/PlayerDataModel.h"
#include "models/SettingDataModel.h"
#include "models/UserModel.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/cage/events/FirstCaptureEvent.h"
#include "scenes/cage/models/CageModel.h"

namespace {

// The game's own context: a capture's events reach the player state, the book and the cage, and the
// header shown by the scene view follows them.
TEST(PlayerContextWiring, ACaptureReachesThePlayerTheBookTheCageAndTheHeader) {
    testing_support::ShellWorld world;
    world.start([&world] {
        world.get<models::PlayerDataModel>().setDataList(
            {{1, "chara_101", 100, 20, 100, 2, "", "cage01", "field1", "story1"}});
        models::data::MonsterData monster;
        monster.id = "m001";
        monster.atk = 40;
        world.get<models::MonsterDataModel>().setDataList({monster});
        world.get<models::SettingDataModel>().setData({20, 0.05});
        world.get<models::UserModel>().restoreData();
    });
    int banners = 0;
    // None of the events sent below is this one, so a count of 1 means that something reacting to
    // the capture raised it, and raised it once.
    world.context->bus().addListener(scenes::cage::events::FirstCaptureEvent::OPEN,
                                     [&banners](const framework::Event&) { ++banners; });
    world.dispatch(common::header::events::HeaderEvent(common::header::events::HeaderEvent::SHOW));

    // What the home field sends for one capture.
    world.dispatch(events::ExpEvent(events::ExpEvent::ADD, 30));
    world.dispatch(events::GoldEvent(events::GoldEvent::ADD, 12));
    world.dispatch(
        popup::book::events::BookRegisterEvent(popup::book::events::BookRegisterEvent::ENEMY, "m001", 1));
    world.dispatch(
        scenes::cage::events::CageMonsterEvent(scenes::cage::events::CageMonsterEvent::REGISTER, "m001", 1));

    auto& user = world.get<models::UserModel>();
    EXPECT_EQ(user.exp().current(), 30);
    EXPECT_EQ(user.gold(), 12);
    EXPECT_EQ(user.getForceTotal(), 22);  // 20 + int(40 × 1 × 0.05)
    // One monster registered gives one entry in the cage.
    EXPECT_EQ(world.get<scenes::cage::models::CageModel>().monsterList().size(), 1u);
    EXPECT_EQ(banners, 1);

    // The cast gives null if the root's first child is not a scene view, and the assertion then
    // ends the test before the pointer is used.
    auto* scene = dynamic_cast<core::scene::views::SceneView*>(world.root->getChildAt(0));
    ASSERT_NE(scene, nullptr);
    const auto& header = *scene->header();
    ASSERT_TRUE(header.isOnStage());
    EXPECT_EQ(header.goldView().goldText().first().text(), "12");
    // The header counts down where current() counts up: of the 100 in the player's data, the 30
    // gained leave 70.
    EXPECT_EQ(header.expView().expText().first().text(), "70");
}

}  // namespace
