/*
 * Checks the fever button on a full home screen: which face and number it shows, when it takes
 * touches and what a tap sends. The fixture restores a save, enters the screen, optionally waits
 * for the video to load and then empties the record, so a test sees just the events of its own
 * taps. What the button shows depends on the stock, the video and its cool-down; whether it can be
 * touched depends on the tutorial, the hero's attack and the running fever. Tests that enter more
 * than once leave the screen in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dialogue/event/DialogueEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/ui/ImageNumber2.h"
#include "core/advert/events/AdvertAppLovinEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "game/support/HomeScreenWorld.h"
#include "platform/display/DisplayObjectContainer.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"
#include "scenes/home/views/FeverButtonView.h"

namespace {

using common::dialogue::event::DialogueEvent;
using scenes::home::events::FeverEvent;
using scenes::home::events::PlayerAttackEvent;
using scenes::home::views::FeverButtonView;
using Json = nlohmann::json;
using Lines = std::vector<std::string>;

// The fever button over a stock of fever items; the stand-in video is loaded a second after entry.
struct FeverButton : ::testing::Test {
    // A skip in SetUp also keeps the test body from running, so no test reaches the world pointer
    // while it is still null.
    void SetUp() override {
        if (!testing_support::HomeScreenWorld::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
        world = std::make_unique<testing_support::HomeScreenWorld>();
        world->record(core::sound::events::SoundPlayEvent::SE, [](const framework::Event& event) {
            return static_cast<const core::sound::events::SoundPlayEvent&>(event).name();
        });
        world->record(FeverEvent::START);
        world->record(DialogueEvent::OPEN, [](const framework::Event& event) {
            return static_cast<const DialogueEvent&>(event).title();
        });
        world->record(core::advert::events::AdvertAppLovinEvent::SHOW_REWARDED_VIDEO);
    }
    // Enters with `meat` items; `videoSeconds` of the video's cool-down left; the video loaded or not.
    void enter(int meat, bool videoLoaded, std::int64_t videoSeconds = 0, const Json& complete = done()) {
        // The save holds the moment at which the cool-down ends, in milliseconds of the manual
        // clock. With 0 seconds that moment is now and the video can be offered; with 30 it lies
        // 30'000 ms ahead.
        const std::int64_t now = world->shell.app.manualClock()->epochMs();
        world->restore({{"exp", {{"level", 1}, {"current", 10}}},
                        {"meat", meat},
                        {"cool_video", now + videoSeconds * 1000}},
                       {{"complete", complete}});
        world->enter();
        // The video needs one second after entry, so 1.1 s takes it safely past loading.
        if (videoLoaded) world->shell.run(1.1);
        // Entering sends events of its own, which must not mix with those of the taps.
        world->sent.clear();
    }
    // With both scripts complete the button is past its tutorial and takes touches from the start.
    static Json done() { return {{"stage01_101", true}, {"stage01_201", true}}; }
    FeverButtonView& fever() { return world->home->feverButtonView(); }
    std::string face() {
        return testing_support::HomeScreenWorld::faceOf(*fever().button(),
                                                        {"fever_normal", "fever_bonus", "fever_gray"});
    }
    // The stock number's digits as shown, from the left ("" when hidden).
    std::string stock() {
        if (!fever().stockNumber().visible()) return "";
        // The digits lie side by side in one strip, each 22 pixels wide, so the offset of the
        // shown region gives the digit: 44 pixels from the start of the strip is 44 / 22 = 2.
        const auto strip = core::texture::TextureFactory::getInstance("home").getRegion("digit_meat");
        std::string digits;
        for (int i = 0; i < 2; ++i) {
            const auto& image = fever().stockNumber().image(i);
            // A place that is not in use is hidden and skipped, so a stock of one reads "1" and
            // not "01".
            if (image.visible())
                digits += static_cast<char>('0' + static_cast<int>((image.region().x - strip.x) / 22));
        }
        return digits;
    }

    std::unique_ptr<testing_support::HomeScreenWorld> world;
};

TEST_F(FeverButton, FacesFollowTheStockAndTheVideoOffer) {
    struct Case {
        const char* what;
        int meat;
        bool videoLoaded;
        std::int64_t videoSeconds;
        const char* face;
        std::string stock;
        // Whether the cross beside the number is shown. It goes away together with the number when
        // the video is offered.
        bool cross;
    };
    // A video once loaded stays loaded, so the cases without one come first.
    const std::vector<Case> cases = {
        {"one item", 1, false, 0, "fever_normal", "1", true},
        {"none, no video loaded", 0, false, 0, "fever_gray", "0", true},
        {"items in stock", 12, true, 0, "fever_normal", "12", true},
        {"none, a video on offer", 0, true, 0, "fever_bonus", "", false},
        {"none, the video cooling down", 0, true, 30, "fever_gray", "0", true},
    };
    for (const Case& c : cases) {
        enter(c.meat, c.videoLoaded, c.videoSeconds);
        EXPECT_EQ(face(), c.face) << c.what;
        EXPECT_EQ(stock(), c.stock) << c.what;
        EXPECT_EQ(fever().cross()->visible(), c.cross) << c.what;
        // Even the gray face stays touchable here; it is the tap handling that ignores it, as a
        // later test shows.
        EXPECT_TRUE(fever().button()->touchable()) << c.what;
        world->leave();
    }
}

TEST_F(FeverButton, BeforeTheFeverTutorialTheButtonIsGrayAndTakesNoTouches) {
    // An empty record of completed scripts puts the button before its tutorial, although three
    // items are in stock.
    enter(3, false, 0, Json::object());
    EXPECT_EQ(face(), "fever_gray");
    EXPECT_EQ(stock(), "3");
    EXPECT_FALSE(fever().button()->touchable());
    // Completing "fever000" has to work on the open screen, without entering again.
    world->dispatch(common::tutorial::events::TutorialEvent(common::tutorial::events::TutorialEvent::COMPLETE,
                                                            "fever000"));
    EXPECT_TRUE(fever().button()->touchable());
    EXPECT_EQ(stock(), "1") << "the tutorial's fever shows one item whatever the stock";
    EXPECT_TRUE(fever().arrow().image()->isOnStage());
}

TEST_F(FeverButton, ATapUsesAnItemAndShowsWhatWillBeLeftUntilTheFeverEnds) {
    enter(1, true);
    // The stock is one, so the face already shows what remains after this fever: nothing, with a
    // loaded video to offer instead.
    world->tap(*fever().button());
    EXPECT_EQ(world->sent, (Lines{"core.sound.events.SoundPlayEvent.se se03_action",
                                  "scenes.home.events.FeverEvent.start"}));
    EXPECT_EQ(face(), "fever_bonus") << "none left and a video loaded";
    EXPECT_FALSE(fever().button()->touchable());
    // Touch is locked by the start of the fever and by the start of an attack, and either ending,
    // the attack's or the fever's, unlocks it again.
    world->dispatch(PlayerAttackEvent(PlayerAttackEvent::COMPLETE));
    EXPECT_TRUE(fever().button()->touchable());
    world->dispatch(PlayerAttackEvent(PlayerAttackEvent::START));
    EXPECT_FALSE(fever().button()->touchable());
    world->dispatch(FeverEvent(FeverEvent::COMPLETE));
    EXPECT_TRUE(fever().button()->touchable());
}

TEST_F(FeverButton, WithNoItemsATapOffersTheVideoOnlyWhenOneIsReady) {
    // This part runs before the one with a video, because a loaded video stays loaded for the rest
    // of the test.
    enter(0, false);
    world->tap(*fever().button());
    EXPECT_TRUE(world->sent.empty()) << "the gray face does nothing and plays no sound";
    world->leave();

    enter(0, true);
    // The list is copied out of the event, so the callbacks can still be run after the dispatch is
    // over.
    DialogueEvent::ButtonList buttons;
    world->shell.context->bus().addListener(DialogueEvent::OPEN, [&](const framework::Event& event) {
        buttons = static_cast<const DialogueEvent&>(event).buttonList();
    });
    world->tap(*fever().button());
    ASSERT_EQ(world->sent, (Lines{"core.sound.events.SoundPlayEvent.se se03_action",
                                  "core.sound.events.SoundPlayEvent.se se03_action",
                                  "common.dialogue.event.DialogueEvent.open 確認"}));
    world->sent.clear();
    // Stops the test if the dialogue has other than two buttons, since both are read by index
    // next.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].name(), "btn_cancel");
    EXPECT_EQ(buttons[1].name(), "btn_ok");
    // The first call fetches the button's callback and the second runs it, as pressing OK would;
    // only then is the video asked for.
    buttons[1].func()();
    EXPECT_EQ(world->sent, (Lines{"core.sound.events.SoundPlayEvent.se se03_action",
                                  "core.advert.events.AdvertAppLovinEvent.showRewardedVideo"}));
}

TEST_F(FeverButton, TapsAreIgnoredWhileTheBarIsFull) {
    // The save is written directly because enter() always restores 10 points of experience, and
    // this test needs the bar full at 100.
    world->restore({{"exp", {{"level", 1}, {"current", 100}}}, {"meat", 5}}, {{"complete", done()}});
    world->enter();
    world->sent.clear();
    // Touch is switched on by force, so that the missing events prove the tap itself was refused
    // for the full bar and not merely blocked by an untouchable button. With five items in stock
    // it would otherwise start a fever.
    fever().enableButton();
    world->tap(*fever().button());
    EXPECT_TRUE(world->sent.empty());
}

}  // namespace
