/*
 * Checks the loading of the cage scene at the level of its models, without views. Initialising the
 * cage model hides the header, starts the indicator and requests two atlases, which the fake
 * loader holds back until it is settled. Success fills the field model from the caught kinds and
 * reports the scene complete; a missing atlas ends in an alert instead. The order of the recorded
 * notices is the main evidence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/alert/event/AlertEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "game/support/PlayerWorld.h"
#include "scenes/cage/models/CageFieldModel.h"

namespace {

using common::indicator::events::IndicatorEvent;
using core::scene::events::SceneChangeEvent;
using core::texture::TextureFactory;

// The cage store with a few kinds caught, the cage scene's atlases served by a fake loader, and the
// notices of the scene's loading recorded.
struct CageSceneFixture : ::testing::Test {
    testing_support::FakeAssets assets;
    testing_support::PlayerWorld world;

    void SetUp() override {
        world.game.context->injector().mapSingleton<scenes::cage::models::CageFieldModel>();
        world.record(common::header::events::HeaderEvent::HIDE);
        world.record(IndicatorEvent::START);
        world.record(IndicatorEvent::COMPLETE);
        world.record(common::alert::event::AlertEvent::OPEN);
        world.record(SceneChangeEvent::COMPLETE, [](const framework::Event& event) {
            return static_cast<const SceneChangeEvent&>(event).name();
        });
        // m002 is registered twice on purpose: the repeat raises its count but must not put a
        // second m002 on the field. The false flag keeps banners out of the setup.
        for (const char* id : {"m002", "m001", "m002"}) {
            world.dispatch(scenes::cage::events::CageMonsterEvent(
                scenes::cage::events::CageMonsterEvent::REGISTER, id, 1, false));
        }
    }
    void TearDown() override {
        // Texture factories are looked up by id and outlive the fixture, so an atlas left loaded
        // here would still be loaded in the next test.
        for (const char* id : {"cage", "background_event"}) TextureFactory::getInstance(id).dispose();
    }
    scenes::cage::models::CageModel& cage() { return world.get<scenes::cage::models::CageModel>(); }
    std::vector<std::string> fieldMonsters() {
        std::vector<std::string> ids;
        for (const auto& monster : world.get<scenes::cage::models::CageFieldModel>().monsterList()) {
            ids.push_back(monster->param().type);
        }
        return ids;
    }
};

TEST_F(CageSceneFixture, TheSceneIsReportedReadyOnceItsAtlasesAreLoadedAndFreesThemAtTheEnd) {
    assets.addAtlas("cage", {{"back", 0, 0, 8, 8}});
    assets.addAtlas("background_event", {{"sky", 0, 0, 8, 8}});
    cage().init();
    // Before the loader settles, the two opening notices are the whole list; a completion here
    // would mean the scene did not wait for its atlases.
    EXPECT_EQ(world.sent, (std::vector<std::string>{"common.header.events.HeaderEvent.hide",
                                                    "common.indicator.events.IndicatorEvent.start"}));
    assets.settle();
    // One monster per kind, in order of first capture.
    EXPECT_EQ(fieldMonsters(), (std::vector<std::string>{"m002", "m001"}));
    EXPECT_EQ(world.sent.size(), 4u);
    EXPECT_EQ(world.sent[2], "common.indicator.events.IndicatorEvent.complete");
    EXPECT_EQ(world.sent[3], "core.scene.events.SceneChangeEvent.complete cage");

    cage().dispose();
    EXPECT_FALSE(TextureFactory::getInstance("cage").isLoaded());
    EXPECT_FALSE(TextureFactory::getInstance("background_event").isLoaded());
}

TEST_F(CageSceneFixture, AnAtlasThatCannotBeLoadedLeavesTheSceneUnfinishedWithTheAlert) {
    // "background_event" is deliberately not served, so one of the two loads succeeds and the
    // other fails.
    assets.addAtlas("cage", {{"back", 0, 0, 8, 8}});
    cage().init();
    assets.settle();
    EXPECT_EQ(world.sent.back(), "common.alert.event.AlertEvent.open");
    EXPECT_TRUE(fieldMonsters().empty());
    // Both the indicator's and the scene's closing notices contain "complete", so this one search
    // rules out either of them.
    for (const auto& line : world.sent) EXPECT_EQ(line.find("complete"), std::string::npos) << line;
}

}  // namespace
