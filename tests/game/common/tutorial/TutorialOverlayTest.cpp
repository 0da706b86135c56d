/*
 * Plays whole tutorial scripts through the real overlay view, its mediator and the model, with
 * taps and ticks as input. A START event goes through TutorialCommand to the model, whose START
 * response makes the fixture build a TutorialView and put it on the root, as a scene would. Taps
 * are run through a touch processor on the stage, so they meet whatever lies on top. The tests
 * read the overlay's line, text and figure back from its display children, and the fixture's lists
 * hold the completions and sounds. Text advances by ticks, sound delays by milliseconds.
 */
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
#include "core/sound/events/SoundPlayEvent.h"
#include "core/texture/BitmapFontFactory.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "game/support/TestContext.h"
#include "models/TutorialDataModel.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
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
    std::vector<std::string> sounds;
    // The overlay of the latest START response. Sharing ownership lets a test still read its line
    // after it has left the stage.
    std::shared_ptr<TutorialView> overlay;

    void SetUp() override {
        assets.addAtlas("common", {{"black", 0, 0, 4, 4}});
        assets.addAtlas("story", {{"frame", 0, 0, 40, 10}});
        // Every figure atlas holds every face, so only the atlas chosen tells where a figure came from.
        const std::vector<testing_support::FakeAssets::Region> faces = {{"chara_101_00", 0, 0, 20, 30},
                                                                        {"chara_101_01", 20, 0, 10, 16},
                                                                        {"chara_102_00", 0, 30, 20, 30},
                                                                        {"chara_106_00", 20, 30, 20, 30},
                                                                        {"mint_00", 40, 0, 20, 30}};
        for (const char* id : FIGURE_ATLASES) assets.addAtlas(id, faces);
        for (const char* id : {"common", "story"}) TextureFactory::getInstance(id).init([] {}, [] {});
        for (const char* id : FIGURE_ATLASES) TextureFactory::getInstance(id).init([] {}, [] {});
        assets.settle();

        auto& injector = game.context->injector();
        injector.mapSingleton<models::TutorialDataModel>();
        injector.mapSingleton<TutorialModel>();
        for (const auto type : {TutorialEvent::START, TutorialEvent::NEXT, TutorialEvent::COMPLETE}) {
            game.context->commandMap()
                .mapEvent<common::tutorial::controllers::TutorialCommand, TutorialEvent>(type);
        }
        game.context->mediatorMap().mapView<TutorialView, common::tutorial::views::TutorialMediator>();
        // Three scripts: t_ has an empty line and a character of two units, u_ changes speakers
        // around a sound line that waits 500 ms, and w_ names faces that no atlas holds.
        game.get<models::TutorialDataModel>().setDataList({
            TutorialData::make("t_001", "chara_101_00", "あいう", "next", "t_002"),
            TutorialData::make("t_002", "", "", "next", "t_003"),
            TutorialData::make("t_003", "chara_101_01", "𠮷!", "complete", "t_done"),
            TutorialData::make("u_001", "chara_102_00", "", "next", "u_002"),
            TutorialData::make("u_002", "", "se:se01_get:500", "next", "u_003"),
            TutorialData::make("u_003", "mint_00", "", "next", "u_004"),
            TutorialData::make("u_004", "chara_106_00", "", "complete", "u_done"),
            TutorialData::make("w_001", "chara_101_09", "a", "next", "w_002"),
            TutorialData::make("w_002", "chara_101_09", "b", "next", "w_003"),
            TutorialData::make("w_003", "chara_101_08", "c", "next", "w_004"),
            TutorialData::make("w_004", "chara_101_09", "d", "complete", "w_done"),
        });
        game.get<TutorialModel>().restoreData();
        // Stands in for the scene view. The row is dereferenced without a check, so a START
        // response has to carry an id from the list above.
        game.context->bus().addListener(TutorialResponseEvent::START, [this](const framework::Event& e) {
            const auto& id = static_cast<const TutorialResponseEvent&>(e).id();
            overlay = std::make_shared<TutorialView>(*game.get<models::TutorialDataModel>().getDataById(id));
            game.root->addChild(overlay);
        });
        game.context->bus().addListener(TutorialResponseEvent::COMPLETE, [this](const framework::Event& e) {
            heard.push_back("complete " + static_cast<const TutorialResponseEvent&>(e).id());
        });
        game.context->bus().addListener(
            core::sound::events::SoundPlayEvent::SE, [this](const framework::Event& e) {
                sounds.push_back(static_cast<const core::sound::events::SoundPlayEvent&>(e).name());
            });
        game.context->startup();
    }
    void TearDown() override {
        // getInstance hands out factories by id that are not owned by the fixture, so what SetUp
        // loaded has to be released here and not left for the next test.
        for (const char* id : {"common", "story"}) TextureFactory::getInstance(id).dispose();
        for (const char* id : FIGURE_ATLASES) TextureFactory::getInstance(id).dispose();
    }
    // The last entry serves faces without an atlas of their own, such as mint_00.
    static constexpr const char* FIGURE_ATLASES[] = {"figure101", "figure102", "figure106", "figure"};

    // The atlas the speaker's figure is drawn from, or "" while no figure is shown.
    std::string figureAtlas() {
        for (std::size_t i = 0; i < overlay->numChildren(); ++i) {
            auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(overlay->getChildAt(i));
            // The figure is recognised by its place: a container among the overlay's children
            // whose one child is a slice image. A second child in that holder would make this
            // search miss it.
            auto* figure = holder && holder->numChildren() == 1
                               ? dynamic_cast<platform::SliceImage*>(holder->getChildAt(0))
                               : nullptr;
            if (!figure) continue;
            // Visibility is tested before the texture, because a hidden figure may still hold the
            // texture of the line before.
            if (!figure->visible()) return "";
            for (const char* id : FIGURE_ATLASES)
                if (figure->texture() == TextureFactory::getInstance(id).texture()) return id;
        }
        // Differs from "" on purpose of the checks: no figure image found, or one from an unlisted
        // atlas, cannot pass for a hidden figure.
        return "?";
    }
    // Looks at the root's direct children in their order and returns plain pointers, which stay
    // valid only as long as something owns the views.
    std::vector<TutorialView*> overlaysOnStage() {
        std::vector<TutorialView*> shown;
        for (const auto& child : game.root->children())
            if (auto* view = dynamic_cast<TutorialView*>(child.get())) shown.push_back(view);
        return shown;
    }
    platform::TextField* message() {
        for (std::size_t i = 0; i < overlay->numChildren(); ++i) {
            if (auto* text = dynamic_cast<platform::TextField*>(overlay->getChildAt(i))) return text;
        }
        return nullptr;
    }
    // The part typed so far, not the whole line; "?" means that the overlay has no text field.
    std::string shownText() { return message() ? message()->revealedText() : "?"; }
    void tap() {
        // A new processor for each tap, so no touch is carried over from an earlier one. One tap
        // is two touch events, Began and Ended, at a point inside the stage's middle area.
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
    // The empty line gets one tick, and then a single tap moves on, with no tap spent on
    // completing text.
    game.tick(1);
    tap();
    EXPECT_EQ(overlay->data().id, "t_003");
    // Two ticks reveal two units, which are the two halves of the first character; the third tick
    // adds the exclamation mark.
    game.tick(2);
    EXPECT_EQ(shownText(), "𠮷") << "a character beyond the basic plane is two units and is never cut";
    game.tick(1);
    EXPECT_EQ(shownText(), "𠮷!");
    // One tick beyond the last character ends the typing, so the tap that follows closes the
    // script instead of completing the text.
    game.tick(1);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"complete t_001"}));
    // The answer above names t_001, where the run began, while the flag is set for t_done, the id
    // that the closing row gives as its next.
    EXPECT_TRUE(game.get<TutorialModel>().checkComplete("t_done"));
    EXPECT_FALSE(overlay->isOnStage());
}

TEST_F(OverlayFixture, ATypingLineIsLaidOutOnceAndEachTickOnlyRevealsACharacter) {
    game.dispatch(TutorialEvent(TutorialEvent::START, "t_001"));
    auto* field = message();
    ASSERT_NE(field, nullptr);
    std::vector<std::uint64_t> layouts;
    for (int tick = 0; tick < 4; ++tick) {
        game.tick(1);
        field->numLines();  // what a frame's drawing asks of the field
        // numLines comes first so that a layout made stale by the tick would be redone and
        // counted. Four ticks cover the three characters and one more.
        layouts.push_back(field->layoutCount());
    }
    EXPECT_EQ(shownText(), "あいう");
    EXPECT_EQ(layouts, (std::vector<std::uint64_t>{1, 1, 1, 1}));
    tap();  // to the next line, which is laid out once more
    game.tick(1);
    field->numLines();
    // The pointer taken before the tap still serves, since the overlay keeps one text field from
    // line to line.
    EXPECT_EQ(field->layoutCount(), 2u);
}

TEST_F(OverlayFixture, AFaceTheAtlasLacksIsLoggedOnceAndTheScriptGoesOn) {
    // The log is shared by the whole program, so entries of earlier tests would otherwise be
    // counted below.
    Logger::clearLogs();
    game.dispatch(TutorialEvent(TutorialEvent::START, "w_001"));
    // Two taps per line leave room for one that completes the text and one that advances.
    for (int line = 0; line < 4; ++line) {
        game.tick(1);
        tap();
        tap();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"complete w_001"}));
    const auto& logs = Logger::logs();
    // Three rows name this face. w_004 comes back to it after w_003 has named another, so
    // remembering just the last missing face would log it twice.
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
    // The skipped view is checked for removal after a tick, not straight after the dispatch.
    game.tick(1);
    EXPECT_FALSE(overlay->isOnStage());
    // A skip gives no COMPLETE response, unlike a script that is tapped through to its end.
    EXPECT_TRUE(heard.empty());
}

TEST_F(OverlayFixture, EachSpeakerIsDrawnFromItsOwnFigureAtlasAndIgnoresTapsWhileTheScriptAdvances) {
    game.dispatch(TutorialEvent(TutorialEvent::START, "u_001"));
    EXPECT_EQ(figureAtlas(), "figure102");
    game.tick(1);
    tap();  // to the sound line: the overlay keeps its line and takes no tap until the next line shows
    EXPECT_EQ(sounds, std::vector<std::string>{"se01_get"});
    tap();
    // One millisecond short of the delay of u_002, so the tap below still falls in the time when
    // the overlay takes none.
    game.advanceMs(499);
    tap();
    EXPECT_EQ(sounds, std::vector<std::string>{"se01_get"}) << "taps while advancing are ignored";
    game.advanceMs(1);
    EXPECT_EQ(overlay->data().id, "u_003");
    EXPECT_EQ(figureAtlas(), "figure") << "a face of none of the six speakers";
    game.tick(1);
    tap();
    EXPECT_EQ(overlay->data().id, "u_004") << "touchable again once the next line shows";
    EXPECT_EQ(figureAtlas(), "figure106");
    // Sent directly, without a tap, to bring up a row with an empty face; the overlay shows
    // whatever line the response names, even one of another script.
    game.dispatch(TutorialEvent(TutorialEvent::NEXT, "t_002"));
    EXPECT_EQ(figureAtlas(), "") << "an empty face shows no figure";
}

TEST_F(OverlayFixture, AnOverlayTakenAwayDuringASoundLineNeverGoesOn) {
    int linesSent = 0;
    game.context->bus().addListener(TutorialResponseEvent::NEXT, [&linesSent](const auto&) { ++linesSent; });
    game.dispatch(TutorialEvent(TutorialEvent::START, "u_001"));
    game.tick(1);
    tap();
    // Comes while the 500 ms of u_002 are still running. The 1000 ms below pass well beyond that
    // point, so a timer left alive would have sent u_003.
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SKIP));
    game.tick(1);
    game.advanceMs(1000);
    EXPECT_EQ(sounds, std::vector<std::string>{"se01_get"});
    EXPECT_EQ(linesSent, 0) << "the line after the sound never comes";
}

TEST_F(OverlayFixture, WhileHiddenTheOverlayLetsTouchesReachTheSceneAndKeepsItsLine) {
    // Covers the point that tap() uses and joins the root before the overlay does, so it lies
    // underneath and gets a touch only when the overlay lets it through.
    auto scene = std::make_shared<platform::Quad>(640, 960);
    int sceneTouches = 0;
    scene->addTouchListener([&sceneTouches](platform::TouchEvent&) { ++sceneTouches; });
    game.root->addChild(scene);
    game.dispatch(TutorialEvent(TutorialEvent::START, "t_001"));
    game.tick(1);
    tap();  // completes the text
    EXPECT_EQ(sceneTouches, 0) << "the shown overlay takes every touch";
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::HIDE));
    tap();
    // One tap reached the scene and counts twice, once for Began and once for Ended.
    EXPECT_EQ(sceneTouches, 2);
    EXPECT_EQ(overlay->data().id, "t_001");
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SHOW));
    // The text was completed before the hiding, so this single tap already advances, and the
    // scene's count stays at 2.
    tap();
    EXPECT_EQ(sceneTouches, 2);
    EXPECT_EQ(overlay->data().id, "t_002");
}

TEST_F(OverlayFixture, AScriptStartedAsTheLastOneClosesIsTheOnlyOverlayAndTakesTheDisplayRequests) {
    game.context->bus().addListener(TutorialResponseEvent::COMPLETE, [this](const framework::Event&) {
        // The fixture's own COMPLETE listener was added in SetUp and has to have recorded this
        // completion already. A size of 1 means the first one, so later completions start nothing.
        if (heard.size() == 1) game.dispatch(TutorialEvent(TutorialEvent::START, "u_001", true));
    });
    // u_004 is a closing row, so one tap ends the run, and the new script starts from inside that
    // completion, before the old overlay's closing has finished.
    game.dispatch(TutorialEvent(TutorialEvent::START, "u_004"));
    game.tick(1);
    tap();
    game.tick(1);
    ASSERT_EQ(overlaysOnStage(), std::vector<TutorialView*>{overlay.get()});
    EXPECT_EQ(overlay->data().id, "u_001");
    // The requests after the change have to reach the new view; a late clean-up by the old one
    // must not cut it off.
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::HIDE));
    EXPECT_FALSE(overlay->visible());
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SKIP));
    game.tick(1);
    EXPECT_TRUE(overlaysOnStage().empty());
}

TEST_F(OverlayFixture, WithTwoOverlaysOpenOnlyTheNewestAnswers) {
    game.dispatch(TutorialEvent(TutorialEvent::START, "t_001"));
    // A copy of the pointer, because the next START response overwrites the fixture's member.
    const auto first = overlay;
    game.dispatch(TutorialEvent(TutorialEvent::START, "u_001"));
    ASSERT_NE(overlay, first);
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::HIDE));
    EXPECT_TRUE(first->visible());
    EXPECT_FALSE(overlay->visible());
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SHOW));
    // Both views are visible again, yet the line goes to the newer one alone, and the older keeps
    // t_001.
    game.dispatch(TutorialEvent(TutorialEvent::NEXT, "u_003"));
    EXPECT_EQ(first->data().id, "t_001");
    EXPECT_EQ(overlay->data().id, "u_003");
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SKIP));
    game.tick(1);
    // The skip takes away the newest overlay and leaves the older one standing.
    EXPECT_EQ(overlaysOnStage(), std::vector<TutorialView*>{first.get()});
}

TEST_F(OverlayFixture, AScriptStartedAgainWhileOnScreenKeepsItsOneOverlayAndOpensAgainOnceClosed) {
    game.dispatch(TutorialEvent(TutorialEvent::START, "t_001"));
    const auto first = overlay;
    game.tick(1);
    tap();  // the text in full
    // The same id as the run on screen and without force: no second view is built, so the list
    // still holds the first one.
    game.dispatch(TutorialEvent(TutorialEvent::START, "t_001"));
    EXPECT_EQ(overlaysOnStage(), std::vector<TutorialView*>{first.get()});
    tap();
    EXPECT_EQ(first->data().id, "t_002") << "the one overlay still answers";
    game.dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SKIP));
    game.tick(1);
    // The skip ended the run without completing it, so a plain START opens the script again, in a
    // new view.
    game.dispatch(TutorialEvent(TutorialEvent::START, "t_001"));
    EXPECT_NE(overlay, first);
    EXPECT_EQ(overlaysOnStage().size(), 1u);
}

}  // namespace
