/*
 * Puts the header and footer bars under the root and checks when the config button can be touched,
 * what the experience and gold displays show and what taps send. Player state and script flags are
 * written into the stores and restored before the bars are shown, since the bars read the models
 * when they appear. From then on their mediators follow events until the bars are removed. Sounds
 * and pop-up requests are collected in the world's record, and store links in a browser that runs
 * dry. A last test draws the bars from the built atlas and compares single pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Vars.h"
#include "common/footer/views/FooterMediator.h"
#include "common/footer/views/FooterView.h"
#include "common/header/events/ConfigButtonEvent.h"
#include "common/header/views/ExpMediator.h"
#include "common/header/views/GoldMediator.h"
#include "common/header/views/HeaderMediator.h"
#include "common/header/views/HeaderView.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/texture/BitmapFontFactory.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "game/support/PlayerWorld.h"
#include "game/support/TestPaths.h"
#include "models/TutorialDataModel.h"
#include "platform/app/BrowserLauncher.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchProcessor.h"
#include "platform/loader/SystemLoader.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/HeadlessRenderer.h"
#include "popup/config/events/ConfigEvent.h"

namespace {

using common::footer::views::FooterView;
using common::header::events::ConfigButtonEvent;
using common::header::views::HeaderView;
using common::tutorial::events::TutorialEvent;
using core::texture::TextureFactory;
using Json = nlohmann::json;

// The script flags, the browser and the four mediators of the bars, mapped as the game maps them.
void mapBars(testing_support::PlayerWorld& world, platform::BrowserLauncher& browser) {
    // In a dry run the links are only recorded, so no browser window opens during the tests.
    browser.setDryRun(true);
    world.game.mapService<platform::BrowserLauncher>(browser);
    auto& injector = world.game.context->injector();
    injector.mapSingleton<models::TutorialDataModel>();
    injector.mapSingleton<common::tutorial::models::TutorialModel>();
    // The experience and gold displays are views inside the header with mediators of their own, so
    // they are mapped beside the header itself.
    auto& mediators = world.game.context->mediatorMap();
    mediators.mapView<FooterView, common::footer::views::FooterMediator>();
    mediators.mapView<HeaderView, common::header::views::HeaderMediator>();
    mediators.mapView<common::header::views::ExpView, common::header::views::ExpMediator>();
    mediators.mapView<common::header::views::GoldView, common::header::views::GoldMediator>();
    world.game.context->startup();
}

// The bars over an empty scene: the atlas "common" and the font, the player state and the script
// flags, the four mediators mapped, taps and the store link recorded.
struct BarsFixture : ::testing::Test {
    testing_support::FakeAssets assets;
    testing_support::PlayerWorld world;
    platform::BrowserLauncher browser;
    std::shared_ptr<HeaderView> header;
    std::shared_ptr<FooterView> footer;

    // The atlas and the font are settled before the views are created, because the bars take their
    // images and texts from them.
    void SetUp() override {
        assets.addAtlas("common",
                        {{"black", 0, 0, 4, 4},
                         {"header_back", 0, 0, 640, 100},
                         {"exp_gauge", 0, 100, 284, 16},
                         {"btn_profile", 0, 120, 84, 84},
                         {"setting", 100, 120, 80, 80},
                         {"banner640_100_01-2", 0, 210, 640, 100}},
                        640, 320);
        assets.addFont("DotGothic24");
        TextureFactory::getInstance("common").init([] {}, [] {});
        core::texture::BitmapFontFactory::getInstance("DotGothic24").init([] {});
        assets.settle();

        mapBars(world, browser);
        // With this function the sound's name is written after the event type; the config event
        // below is recorded by its type alone.
        world.record(core::sound::events::SoundPlayEvent::SE, [](const framework::Event& event) {
            return static_cast<const core::sound::events::SoundPlayEvent&>(event).name();
        });
        world.record(popup::config::events::ConfigEvent::OPEN);
        header = std::make_shared<HeaderView>();
        footer = std::make_shared<FooterView>();
        // The footer is placed by its bottom edge, so y 960 puts the banner just above the end of
        // the screen.
        footer->setPosition(0, 960);
    }
    // The factory is kept by name beyond the fixture, so the atlas has to be given back after each
    // test.
    void TearDown() override { TextureFactory::getInstance("common").dispose(); }

    // Fills both stores and has the models read them. The script "stage01_201" is the one whose
    // completion frees the config button. Call this before show, as the bars take their state from
    // the models when they appear.
    void restore(const Json& user, bool configTutorialDone) {
        world.game.stores.store("user").data() = user;
        world.game.stores.store("tutorial").data() = {
            {"complete", configTutorialDone ? Json{{"stage01_201", true}} : Json::object()}};
        world.get<common::tutorial::models::TutorialModel>().restoreData();
        world.get<models::UserModel>().restoreData();
    }
    void show() {
        world.game.root->addChild(header);
        world.game.root->addChild(footer);
    }
    void hide() {
        header->removeFromParent();
        footer->removeFromParent();
        // Completes the removal at once, so that events sent right after hide no longer change the
        // bars.
        world.game.context->flushRemoved();
    }
    // Sends both phases at the same point, as a button acts only on the end of a touch.
    void tap(platform::Point at) {
        platform::TouchProcessor touches(*world.game.stage);
        touches.process(platform::TouchPhase::Began, at);
        touches.process(platform::TouchPhase::Ended, at);
    }
    void changeScene() {
        world.dispatch(
            core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::COMPLETE, "home"));
    }
    bool configTouchable() const { return header->configButton().touchable(); }
};

// One row of the table below: the state before the bars are shown, what happens afterwards and
// whether the config button can then be touched.
struct ButtonCase {
    const char* name;
    bool tutorialDone;
    Json user;
    std::function<void(BarsFixture&)> then;
    bool touchable;
};

// Being shown and a scene change both work out the state anew: the button is touchable if the
// config tutorial is done and the experience bar is not full. ENABLE and DISABLE from the home
// screen override this until the next such moment, which is why an enable with a full bar is lost
// on a scene change.
TEST_F(BarsFixture, TheConfigButtonFollowsTheTutorialTheBarAndTheHomeScreen) {
    const Json full = {{"exp", {{"level", 1}, {"current", 100}, {"max", 100}}}};
    // Builds a step that sends the given event; the type is captured by value because the step
    // runs later, from the table.
    const auto send = [](framework::EventType type) {
        return [type](BarsFixture& f) { f.world.dispatch(ConfigButtonEvent(type)); };
    };
    const std::vector<ButtonCase> table = {
        {"before the config tutorial", false, Json::object(), [](BarsFixture&) {}, false},
        {"after it, with room in the bar", true, Json::object(), [](BarsFixture&) {}, true},
        {"after it, with the bar full", true, full, [](BarsFixture&) {}, false},
        {"the home screen enables it, bar full or not", true, full, send(ConfigButtonEvent::ENABLE), true},
        {"the home screen disables it", true, Json::object(), send(ConfigButtonEvent::DISABLE), false},
        {"finishing the config tutorial", false, Json::object(),
         [](BarsFixture& f) { f.world.dispatch(TutorialEvent(TutorialEvent::COMPLETE, "stage01_201")); },
         true},
        {"finishing another script", false, Json::object(),
         [](BarsFixture& f) { f.world.dispatch(TutorialEvent(TutorialEvent::COMPLETE, "stage01_101")); },
         false},
        {"a scene change with the bar full takes back the home screen's enable", true, full,
         [send](BarsFixture& f) {
             send(ConfigButtonEvent::ENABLE)(f);
             f.changeScene();
         },
         false},
        {"a scene change after the home screen disabled it", true, Json::object(),
         [send](BarsFixture& f) {
             // With the tutorial done and room in the bar, the scene change makes the button
             // touchable again in spite of the DISABLE.
             send(ConfigButtonEvent::DISABLE)(f);
             f.changeScene();
         },
         true},
        {"a scene change before the config tutorial", false, Json::object(),
         [send](BarsFixture& f) {
             // ENABLE cannot outlast the scene change either, since the tutorial is not done.
             send(ConfigButtonEvent::ENABLE)(f);
             f.changeScene();
         },
         false},
        {"shown again after being disabled", true, Json::object(),
         [send](BarsFixture& f) {
             // Showing the bars again works like a scene change: the earlier DISABLE is forgotten.
             send(ConfigButtonEvent::DISABLE)(f);
             f.hide();
             f.show();
         },
         true},
    };
    // All rows share one pair of bars. Each row restores its state before showing them and hides
    // them at its end, so nothing is carried over except through the state being tested.
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        restore(row.user, row.tutorialDone);
        show();
        row.then(*this);
        EXPECT_EQ(configTouchable(), row.touchable);
        hide();
    }
}

// The sound is sent before the request to open the pop-up, and once the button is disabled the
// same tap sends nothing at all.
TEST_F(BarsFixture, ATapOnTheTouchableConfigButtonOpensTheConfigPopupWithASound) {
    restore(Json::object(), true);
    show();
    tap({592, 50});
    EXPECT_EQ(world.sent, (std::vector<std::string>{"core.sound.events.SoundPlayEvent.se se03_action",
                                                    "popup.config.events.ConfigEvent.open"}));
    world.sent.clear();
    world.dispatch(ConfigButtonEvent(ConfigButtonEvent::DISABLE));
    tap({592, 50});
    tap({50, 50});  // the profile button does nothing
    EXPECT_TRUE(world.sent.empty());
}

// The phases are sent one by one to show that the beginning of a touch sends neither the sound nor
// the request.
TEST_F(BarsFixture, TheConfigButtonActsWhenATouchEndsOnIt) {
    restore(Json::object(), true);
    show();
    platform::TouchProcessor touches(*world.game.stage);
    touches.process(platform::TouchPhase::Began, {592, 50});
    EXPECT_TRUE(world.sent.empty());
    touches.process(platform::TouchPhase::Ended, {592, 50});
    EXPECT_EQ(world.sent.back(), "popup.config.events.ConfigEvent.open");
}

// The values given to the display, and the gauge scale and text expected from them.
struct ExpCase {
    std::int64_t level, current, max;
    float scale;
    std::string needed;
};

// The gauge shows current divided by max, and the text shows max less current. For 150 of 200 that
// is 0.75 and "50". At 260 of 200 both are held to their limits, 1 and "0", and a max of 0 counts
// as full instead of being divided by.
TEST_F(BarsFixture, TheExpDisplayGrowsFromTheLeftAndShowsWhatIsStillNeeded) {
    restore(Json::object(), false);
    show();
    auto& exp = header->expView();
    // A pivot at x 0 keeps the left edge in place while the scale changes, so the gauge grows to
    // the right.
    EXPECT_EQ(exp.gauge().pivotX(), 0);
    for (const ExpCase& row :
         {ExpCase{3, 150, 200, 0.75f, "50"}, ExpCase{1, 0, 100, 0, "100"}, ExpCase{2, 200, 200, 1, "0"},
          ExpCase{2, 260, 200, 1, "0"}, ExpCase{9, 0, 0, 1, "0"}}) {
        SCOPED_TRACE(row.current);
        // The display is updated directly, without the models, so values can be tried that they
        // might not hold.
        exp.update({row.level, row.current, row.max});
        EXPECT_FLOAT_EQ(exp.gauge().scaleX(), row.scale);
        EXPECT_EQ(exp.expText().first().text(), row.needed);
        // The number is drawn twice, and both texts have to change together.
        EXPECT_EQ(exp.expText().second().text(), row.needed);
        EXPECT_EQ(exp.levelText().text(), std::to_string(row.level));
        EXPECT_EQ(exp.levelText().scaleX(), 2);
    }
}

// Showing the bars reads the models, and later events update them while they stay on the stage.
TEST_F(BarsFixture, TheBarsRedrawOnRefreshesOnlyWhileShown) {
    restore(Json{{"gold", 900}, {"exp", {{"level", 4}, {"current", 20}, {"max", 100}}}}, false);
    // The models are already restored, yet the texts still hold their initial 0 and 1, because the
    // bars have not been shown.
    const auto& gold = header->goldView().goldText();
    EXPECT_EQ(gold.first().text(), "0");
    EXPECT_EQ(header->expView().levelText().text(), "1");
    show();
    EXPECT_EQ(gold.first().text(), "900");
    // 20 of 100 are gained, so 80 are needed; after the 30 added below it is 50.
    EXPECT_EQ(header->expView().expText().first().text(), "80");
    EXPECT_EQ(header->expView().levelText().text(), "4");

    world.dispatch(events::GoldEvent(events::GoldEvent::ADD, 87));
    EXPECT_EQ(gold.first().text(), "987");
    EXPECT_EQ(gold.second().text(), "987");
    // The second text sits 2 to the right of the first.
    EXPECT_EQ(gold.second().x(), gold.first().x() + 2);
    world.dispatch(events::ExpEvent(events::ExpEvent::ADD, 30));
    EXPECT_EQ(header->expView().expText().first().text(), "50");

    hide();
    // The model goes on to 987 + 13 = 1000 while the hidden text keeps 987; the next show brings
    // it up to date.
    world.dispatch(events::GoldEvent(events::GoldEvent::ADD, 13));
    EXPECT_EQ(gold.first().text(), "987");
    show();
    EXPECT_EQ(gold.first().text(), "1000");
}

// The link is read at the time of the tap, so emptying it while the footer is shown is enough to
// stop it from being opened.
TEST_F(BarsFixture, TheFooterBannerSitsOnTheBottomEdgeAndOpensTheStorePageSilently) {
    Vars::STORE_URL = "https://store.test/game";
    restore(Json::object(), false);
    show();
    // Measured in the root's coordinates: the banner is 100 high, so it covers y 860 to 960, and
    // the taps at y 950 land on it.
    const auto bounds = footer->banner().getBounds(world.game.root.get());
    EXPECT_EQ(bounds.y + bounds.height, 960);
    EXPECT_EQ(bounds.x, 0);
    tap({320, 950});
    EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://store.test/game"});
    // Neither a sound nor a pop-up request was recorded, so the tap did nothing but open the link.
    EXPECT_TRUE(world.sent.empty());
    // The setting is static, so this also leaves it empty for the tests that follow.
    Vars::STORE_URL = "";
    tap({320, 950});  // an empty link is never opened
    EXPECT_EQ(browser.opened().size(), 1u);
}

// The bars as the player sees them, drawn from the built atlas "common" and font over a plain scene,
// written to build/screenshots/header-footer.png for a look.
TEST(HeaderFooterPicture, TheBarsOverAPlainScene) {
    const std::filesystem::path assetRoot = testing_support::testAssetDir();
    if (!std::filesystem::exists(assetRoot / "common.atf")) GTEST_SKIP() << "the assets are not built";
    platform::MainThreadQueue queue;
    core::texture::AssetLoader::install(std::make_shared<platform::SystemLoader>(assetRoot, queue));
    // Set only when the atlas and then the font have loaded. The loop below ends when the queue
    // runs empty as well, so a failed load reaches the assertion instead of waiting forever.
    bool loaded = false;
    TextureFactory::getInstance("common").init(
        [&loaded] {
            core::texture::BitmapFontFactory::getInstance("DotGothic24").init([&loaded] { loaded = true; });
        },
        [] {});
    while (!loaded && !queue.empty()) queue.drain();
    ASSERT_TRUE(loaded);
    {
        // The world and the bars live in this inner block, so they are gone before the atlas is
        // disposed and the loader uninstalled.
        testing_support::PlayerWorld world;
        platform::BrowserLauncher browser;
        mapBars(world, browser);
        world.game.stores.store("user").data() = {{"exp", {{"level", 12}, {"current", 150}, {"max", 200}}},
                                                  {"gold", 123456}};
        world.get<common::tutorial::models::TutorialModel>().restoreData();
        world.get<models::UserModel>().restoreData();
        world.game.root->addChild(std::make_shared<platform::Quad>(640, 960, 0x6FA85A));
        auto header = std::make_shared<HeaderView>();
        auto footer = std::make_shared<FooterView>();
        footer->setPosition(0, 960);
        world.game.root->addChild(header);
        world.game.root->addChild(footer);

        platform::HeadlessRenderer renderer;
        platform::Painter painter(renderer);
        // The viewport has the size of the stage, so pixel positions in the frame are the same as
        // stage coordinates.
        platform::FrameComposer::compose(painter, platform::Viewport::fit(640, 960, 640, 960),
                                         world.game.stage.get(), nullptr);
        const auto& frame = renderer.frame();
        const auto folder = assetRoot.parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(frame.writePng((folder / "header-footer.png").string()));
        // Three quarters of the gauge are filled: its colour stops there and the slot shows beyond.
        EXPECT_NE(frame.pixel(110, 74), frame.pixel(104 + 284 * 7 / 8, 74));
        // The gauge begins at x 104 and is 284 wide, so at 150 of 200 the fill ends at 104 + 213 =
        // 317. The point at five eighths, x 281, lies inside the fill; the one at seven eighths, x
        // 352, lies beyond it.
        EXPECT_EQ(frame.pixel(110, 74), frame.pixel(104 + 284 * 5 / 8, 74));
        // The scene shows between the bars, the banner fills the bottom edge.
        EXPECT_EQ(frame.pixel(320, 480), 0xFF6FA85Au);
        EXPECT_NE(frame.pixel(320, 955), 0xFF6FA85Au);
    }
    TextureFactory::getInstance("common").dispose();
    core::texture::AssetLoader::install(nullptr);
}

}  // namespace
