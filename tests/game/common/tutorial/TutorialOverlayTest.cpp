#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/tutorial/controllers/TutorialCommand.h"
#include "common/tutorial/events/TutorialDisplayEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/events/TutorialResponseEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "common/tutorial/views/TutorialMediator.h"
#include "common/tutorial/views/TutorialView.h"
#include "core/texture/BitmapFontFactory.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "game/support/TestContext.h"
#include "models/TutorialDataModel.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchProcessor.h"
#include "platform/text/TextField.h"

namespace {

using common::tutorial::events::TutorialDisplayEvent;
using common::tutorial::events::TutorialEvent;
using common::tutorial::events::TutorialResponseEvent;
using common::tutorial::models::TutorialModel;
using common::tutorial::views::TutorialView;
using core::texture::TextureFactory;
using models::data::TutorialData;

// The overlay as the scene view shows it: a view per started script, on top of the context view.
struct OverlayFixture : ::testing::Test {
    testing_support::FakeAssets assets;
    testing_support::TestContext game;
    std::vector<std::string> heard;
    std::shared_ptr<TutorialView> overlay;

    void SetUp() override {
        assets.addAtlas("common", {{"black", 0, 0, 4, 4}});
        assets.addAtlas("story", {{"frame", 0, 0, 40, 10}});
        assets.addAtlas("figure101", {{"chara_101_00", 0, 0, 20, 30}, {"chara_101_01", 20, 0, 10, 16}});
        for (const char* id : {"common", "story", "figure101"})
            TextureFactory::getInstance(id).init([] {}, [] {});
        assets.settle();

        auto& injector = game.context->injector();
        injector.mapSingleton<models::TutorialDataModel>();
        injector.mapSingleton<TutorialModel>();
        for (const auto type : {TutorialEvent::START, TutorialEvent::NEXT, TutorialEvent::COMPLETE}) {
            game.context->commandMap()
                .mapEvent<common::tutorial::controllers::TutorialCommand, TutorialEvent>(type);
        }
        game.context->mediatorMap().mapView<TutorialView, common::tutorial::views::TutorialMediator>();
        game.get<models::TutorialDataModel>().setDataList({
            TutorialData::make("t_001", "chara_101_00", "あいう", "next", "t_002"),
            TutorialData::make("t_002", "", "", "next", "t_003"),
            TutorialData::make("t_003", "chara_101_01", "𠮷!", "complete", "t_done"),
            TutorialData::make("u_001", "chara_101_09", "a", "next", "u_002"),
            TutorialData::make("u_002", "chara_101_09", "b", "next", "u_003"),
            TutorialData::make("u_003", "chara_101_08", "c", "next", "u_004"),
            TutorialData::make("u_004", "chara_101_09", "d", "complete", "u_done"),
        });
        game.get<TutorialModel>().restoreData();
        game.context->bus().addListener(TutorialResponseEvent::START, [this](const framework::Event& e) {
            const auto& id = static_cast<const TutorialResponseEvent&>(e).id();
            overlay = std::make_shared<TutorialView>(*game.get<models::TutorialDataModel>().getDataById(id));
            game.root->addChild(overlay);
        });
        game.context->bus().addListener(TutorialResponseEvent::COMPLETE, [this](const framework::Event& e) {
            heard.push_back("complete " + static_cast<const TutorialResponseEvent&>(e).id());
        });
        game.context->startup();
    }
    void TearDown() override {
        for (const char* id : {"common", "story", "figure101"}) TextureFactory::getInstance(id).dispose();
    }
    std::string shownText() {
        for (std::size_t i = 0; i < overlay->numChildren(); ++i) {
            if (auto* text = dynamic_cast<platform::TextField*>(overlay->getChildAt(i))) return text->text();
        }
        return "?";
    }
    void tap() {
        platform::TouchProcessor touches(*game.stage);
        touches.process(platform::TouchPhase::Began, {300, 300});
        touches.process(platform::TouchPhase::Ended, {300, 300});
    }
};

TEST_F(OverlayFixture, TypesOneUnitPerTickATapCompletesAndTheNextTapAdvances) {
    game.dispatch(TutorialEvent(TutorialEvent::START, "t_001"));
    ASSERT_TRUE(overlay && overlay->isOnStage());
    game.tick(2);
    EXPECT_EQ(shownText(), "あい");
    tap();  // typing: only completes the text
    EXPECT_EQ(shownText(), "あいう");
    EXPECT_EQ(overlay->data().id, "t_001");
    tap();  // advances to the empty line
    EXPECT_EQ(overlay->data().id, "t_002");
    game.tick(1);
    tap();
    EXPECT_EQ(overlay->data().id, "t_003");
    game.tick(2);
    EXPECT_EQ(shownText(), "𠮷") << "a character beyond the basic plane is two units and is never cut";
    game.tick(1);
    EXPECT_EQ(shownText(), "𠮷!");
    game.tick(1);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"complete t_001"}));
    EXPECT_TRUE(game.get<TutorialModel>().checkComplete("t_done"));
    EXPECT_FALSE(overlay->isOnStage());
}

TEST_F(OverlayFixture, AFaceTheAtlasLacksIsLoggedOnceAndTheScriptGoesOn) {
    Logger::clearLogs();
    game.dispatch(TutorialEvent(TutorialEvent::START, "u_001"));
    for (int line = 0; line < 4; ++line) {
        game.tick(1);
        tap();
        tap();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"complete u_001"}));
    const auto& logs = Logger::logs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "ERROR: figure not found - chara_101_09"), 1);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "ERROR: figure not found - chara_101_08"), 1);
}

TEST_F(OverlayFixture, HideLetsTouchesThroughAndSkipRemovesWithoutCompleting) {
    game.dispatch(TutorialEvent(TutorialEvent::START, "t_001"));
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::HIDE));
    EXPECT_FALSE(overlay->visible());
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SHOW));
    EXPECT_TRUE(overlay->visible());
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SKIP));
    game.tick(1);
    EXPECT_FALSE(overlay->isOnStage());
    EXPECT_TRUE(heard.empty());
}

}  // namespace
