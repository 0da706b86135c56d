/*
 * Opens the config window in a test world, works it with taps, touches and dispatched events, and
 * compares what comes out with what is expected: volumes and bar pictures, stored JSON, push
 * calls, opened pages and the sounds and requests noted in `sent`. A test calls start() first,
 * since the listeners that fill `sent` are added there, and then open(), which sends OPEN, lets
 * the atlas load finish and runs a frame. Settings and stored values that the window should open
 * on are put in place before start(). Closing the window writes the stores, so the tests read the
 * saved JSON after a tap on the close button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Settings.h"
#include "common/indicator/models/IndicatorModel.h"
#include "core/notification/events/LocalNotificationEvent.h"
#include "core/notification/models/LocalNotificationModel.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/models/SoundModel.h"
#include "core/texture/TextureFactory.h"
#include "events/CoolAdventureEvent.h"
#include "game/support/RecordingPush.h"
#include "game/support/ShellWorld.h"
#include "models/UserModel.h"
#include "platform/app/BrowserLauncher.h"
#include "popup/config/controllers/ConfigCommand.h"
#include "popup/config/events/ConfigEvent.h"
#include "popup/config/models/ConfigModel.h"
#include "popup/config/views/ConfigView.h"

namespace {

using core::notification::events::LocalNotificationEvent;
using core::sound::models::SoundModel;
using popup::config::events::ConfigEvent;
using popup::config::models::ConfigModel;
using popup::config::views::ConfigView;
using popup::config::views::VolumeGaugeView;
using Json = nlohmann::json;

using testing_support::RecordingPush;

// The config window over an empty scene of the game's real context: the atlas "config" served by the
// fake loader, notifications and the browser recorded, and the sounds and notification requests sent
// noted in order.
struct ConfigFixture : ::testing::Test {
    testing_support::ShellWorld world;
    RecordingPush push;
    platform::BrowserLauncher browser;
    std::vector<std::string> sent;

    void SetUp() override {
        std::vector<testing_support::FakeAssets::Region> regions = {{"title", 0, 0, 360, 48},
                                                                    {"window", 0, 50, 580, 520},
                                                                    {"btn_on", 0, 580, 120, 56},
                                                                    {"btn_off", 130, 580, 120, 56},
                                                                    {"link", 260, 580, 280, 64}};
        // Runs from 0 up to and including BAR_COUNT: picture 0 is the unlit bar and picture n is
        // the lit look of bar n, which is how litBars() tells them apart. Each strip is 16 px wide
        // on a 20 px pitch, so number 26 covers x 520 to 536, inside the 600 px atlas.
        for (int n = 0; n <= VolumeGaugeView::BAR_COUNT; ++n) {
            regions.push_back({barRegion(n), 20 * n, 650, 16, 40});
        }
        world.assets.addAtlas("config", regions, 600, 700);
        browser.setDryRun(true);
        // The world is handed the fixture's own push and browser objects before any test calls
        // start(), so a test can read push.calls and browser.opened() directly afterwards.
        world.mapService<platform::PushNotifications>(push);
        world.mapService<platform::BrowserLauncher>(browser);
    }
    // The atlas is looked up by name through a static call, not owned by the fixture. Disposing it
    // here keeps a loaded "config" from reaching the next test, which expects to see the load
    // happen.
    void TearDown() override { core::texture::TextureFactory::getInstance("config").dispose(); }

    void start() {
        world.start();
        auto& bus = world.context->bus();
        // The cast is unchecked: it relies on the SE type being sent as a SoundPlayEvent.
        bus.addListener(core::sound::events::SoundPlayEvent::SE, [this](const framework::Event& e) {
            sent.push_back("se " + static_cast<const core::sound::events::SoundPlayEvent&>(e).name());
        });
        // One listener serves the four request types. A request without a message is noted as type
        // and id, such as CANCEL's name followed by " 1"; one with a message also gets the text
        // and its second, as the REGISTER line in the switch test shows.
        for (const auto type : {LocalNotificationEvent::ACTIVATE, LocalNotificationEvent::DEACTIVATE,
                                LocalNotificationEvent::REGISTER, LocalNotificationEvent::CANCEL}) {
            bus.addListener(type, [this](const framework::Event& e) {
                const auto& n = static_cast<const LocalNotificationEvent&>(e);
                sent.push_back(
                    n.type().str() + " " + std::to_string(n.id()) +
                    (n.message().empty() ? "" : " " + n.message() + " " + std::to_string(n.second())));
            });
        }
    }
    // Needs start() first. The view exists only after the loader has settled, so a test that wants
    // to look at the loading state dispatches OPEN itself instead of calling this.
    void open() {
        world.dispatch(ConfigEvent(ConfigEvent::OPEN));
        world.assets.settle();
        world.frames(1);
    }
    // Null while the window is closed or still loading. The pointer is not owned, so ask again
    // after anything that may close the window.
    ConfigView* view() { return world.get<ConfigModel>().view().get(); }
    // A touch at `x` from the gauge's origin, halfway down its touch area.
    platform::Point onGauge(const VolumeGaugeView& gauge, float x) {
        // Converting from the gauge's own coordinates lets the tests speak of pixels along the
        // gauge, wherever its row stands on the stage.
        return gauge.localToGlobal({x, VolumeGaugeView::TOUCH_HEIGHT / 2});
    }
    // Pads to two digits: 7 gives "gauge_bar_07" and 13 gives "gauge_bar_13".
    static std::string barRegion(int n) {
        return "gauge_bar_" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    }
    // The bars lit from the left, each with its own picture; every bar after them is unlit.
    static int litBars(const VolumeGaugeView& gauge) {
        const auto& atlas = core::texture::TextureFactory::getInstance("config");
        int lit = 0;
        while (lit < VolumeGaugeView::BAR_COUNT &&
               gauge.bar(lit + 1).region() == atlas.getRegion(barRegion(lit + 1)))
            ++lit;
        // A lit bar after a gap is not counted but reported here. EXPECT does not stop the test,
        // so the count is still returned and the caller's own comparison runs too.
        for (int n = lit + 1; n <= VolumeGaugeView::BAR_COUNT; ++n)
            EXPECT_EQ(gauge.bar(n).region(), atlas.getRegion(barRegion(0))) << "bar " << n;
        return lit;
    }
};

TEST_F(ConfigFixture, OpensOverEverythingOnceLoadedAndClosingUnwiresItAndWritesTheStores) {
    start();
    // OPEN is sent by hand because open() would settle the loader at once and hide the loading
    // state checked next.
    world.dispatch(ConfigEvent(ConfigEvent::OPEN));
    EXPECT_EQ(view(), nullptr) << "the atlas is still loading behind the busy indicator";
    world.assets.settle();
    world.frames(1);
    // ASSERT, because the lines below dereference the view.
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(world.root->getChildAt(world.root->numChildren() - 1), view()) << "the indicator is gone";
    // The CLOSE command is mapped while the window is up and must be gone after closing, as
    // checked again below.
    EXPECT_TRUE(world.context->commandMap().hasEventCommand<popup::config::controllers::ConfigCommand>(
        ConfigEvent::CLOSE));
    EXPECT_TRUE(world.stores.store("sound").data().empty());

    // The backdrop takes the touches meant for what lies below; the hidden stats button takes none.
    EXPECT_EQ(world.app.stage().hitTest(world.root->localToGlobal({320, 40})), view()->modal().get());
    EXPECT_EQ(world.app.stage().hitTest(world.root->localToGlobal({636, 956})), view()->modal().get());
    // A tap on the backdrop neither closes the window nor makes a sound; the next tap still finds
    // the close button through view().
    world.tap({636, 956});
    EXPECT_TRUE(sent.empty());

    world.tap(testing_support::ShellWorld::centreOf(view()->closeButton()));
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(sent, (std::vector<std::string>{"se se02_cancel"}));
    EXPECT_FALSE(world.context->commandMap().hasEventCommand<popup::config::controllers::ConfigCommand>(
        ConfigEvent::CLOSE));
    EXPECT_FALSE(world.context->mediatorMap().hasMapping<ConfigView>());
    // No gauge or switch was touched, yet closing writes the full set of values, here the
    // defaults.
    EXPECT_EQ(world.stores.store("sound").data(), (Json{{"bgm", 0.5}, {"se", 0.5}}));
    EXPECT_EQ(world.stores.store("notification").data(), (Json{{"active", true}}));

    // Closed, the window has let go of its atlas: the next opening loads it again.
    EXPECT_FALSE(core::texture::TextureFactory::getInstance("config").isLoaded());
    world.dispatch(ConfigEvent(ConfigEvent::OPEN));
    // Null again before the loader settles, which shows that the second opening really waits for a
    // new load.
    EXPECT_EQ(view(), nullptr);
    world.assets.settle();
    world.frames(1);
    EXPECT_NE(view(), nullptr);
}

TEST_F(ConfigFixture, ClosingWhileTheAtlasLoadsCancelsTheOpening) {
    start();
    world.dispatch(ConfigEvent(ConfigEvent::OPEN));
    // CLOSE arrives before settle(), so the load finishes with nobody waiting for it. It must not
    // bring up a window or leave the busy indicator on, and a later OPEN has to work as usual.
    world.dispatch(ConfigEvent(ConfigEvent::CLOSE));
    world.assets.settle();
    world.frames(1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(world.get<common::indicator::models::IndicatorModel>().isShown());
    open();
    EXPECT_NE(view(), nullptr);
}

TEST_F(ConfigFixture, AGaugeSetsItsVolumeFromTheFingerAndLightsABarPerTwentyPixels) {
    start();
    open();
    auto& sound = world.get<SoundModel>();
    // Both references point into the open window, so they hold for as long as the test leaves it
    // open.
    const VolumeGaugeView& music = view()->bgmGauge();
    const VolumeGaugeView& effects = view()->seGauge();
    EXPECT_EQ(litBars(music), 13) << "the default volume 0.5";

    struct Case {
        float x;
        double volume;
        int bars;
    };
    // The expected numbers fit volume = x / 500 held between 0 and 1, and bars = volume × 26
    // rounded down: 499 gives 0.998, then 25.948, so 25 bars, while 19 gives 0.988 and none. Keep
    // 499 last, because the check of the music volume near the end relies on 0.998 being left
    // behind.
    for (const Case& c : {Case{250, 0.5, 13}, Case{19, 0.038, 0}, Case{20, 0.04, 1}, Case{500, 1, 26},
                          Case{510, 1, 26}, Case{0, 0, 0}, Case{499, 0.998, 25}}) {
        world.touch(platform::TouchPhase::Began, onGauge(music, c.x));
        // Checked between Began and Ended, so putting the finger down must be enough to set the
        // volume without a move.
        EXPECT_NEAR(sound.masterVolumeBGM(), c.volume, 1e-6) << "x " << c.x;
        EXPECT_EQ(litBars(music), c.bars) << "x " << c.x;
        world.touch(platform::TouchPhase::Ended, onGauge(music, c.x));
    }

    // A finger that began on the gauge keeps driving it beyond both ends; lifting it changes nothing.
    world.touch(platform::TouchPhase::Began, onGauge(effects, 100));
    platform::Point far = onGauge(effects, 700);
    // Moves the finger well off the gauge downwards as well as past its right end.
    far.y += 200;
    world.touch(platform::TouchPhase::Moved, far);
    EXPECT_DOUBLE_EQ(sound.masterVolumeSE(), 1);
    EXPECT_EQ(litBars(effects), 26);
    world.touch(platform::TouchPhase::Moved, onGauge(effects, -40));
    // Lifted at 300, which would be 0.6 if the end of a touch set the volume; the 0 from the move
    // to -40 must stay.
    world.touch(platform::TouchPhase::Ended, onGauge(effects, 300));
    EXPECT_DOUBLE_EQ(sound.masterVolumeSE(), 0);
    EXPECT_EQ(litBars(effects), 0);
    EXPECT_NEAR(sound.masterVolumeBGM(), 0.998, 1e-6) << "the music gauge kept its last volume";
    EXPECT_TRUE(sent.empty()) << "a gauge plays no sound";
    EXPECT_TRUE(world.stores.store("sound").data().empty()) << "nothing is written until the window closes";
}

TEST_F(ConfigFixture, StoredVolumesOpenWithTheBarsBelowThem) {
    world.stores.store("sound").data() = {{"bgm", 0.999}, {"se", 0.0384}};
    start();
    open();
    // 0.999 × 26 is 25.974 and 0.0384 × 26 is 0.9984; both are rounded down, so full brightness
    // needs a volume of exactly 1.
    EXPECT_EQ(litBars(view()->bgmGauge()), 25);
    EXPECT_EQ(litBars(view()->seGauge()), 0) << "a quiet sound is not muted, but lights no bar";
    // The four rows lie 110 px apart, top to bottom.
    const float rows[] = {view()->bgmGauge().y(), view()->seGauge().y(), view()->notificationRow().y(),
                          view()->linkRow().y()};
    for (int i = 1; i < 4; ++i) EXPECT_EQ(rows[i] - rows[i - 1], 110) << i;
}

TEST_F(ConfigFixture, TheSwitchTurnsEveryNoticeOffAndOnAgainRegistersTheGateNoticeOnlyWhileItCoolsDown) {
    world.stores.store("notification").data() = {{"active", false}};
    start();
    auto& user = world.get<models::UserModel>();
    // The cool-down checked later is kept in the user model, so it is restored before the window
    // opens.
    user.restoreData();
    open();
    auto& row = view()->notificationRow();
    EXPECT_FALSE(row.isShownOn());
    // Worked out once and used for the three taps, as the button stays in place when its state
    // changes.
    const platform::Point toggle = testing_support::ShellWorld::centreOf(row.toggleButton());

    world.tap(toggle);  // on, with no cool-down running
    world.tap(toggle);  // off
    EXPECT_FALSE(world.get<core::notification::models::LocalNotificationModel>().isActive());
    EXPECT_FALSE(row.isShownOn());
    // The first tap sends no REGISTER because no cool-down is running. Switching off also cancels
    // notice 1, besides the DEACTIVATE for 2.
    EXPECT_EQ(sent,
              (std::vector<std::string>{"se se03_action", LocalNotificationEvent::ACTIVATE.str() + " 2",
                                        "se se03_action", LocalNotificationEvent::DEACTIVATE.str() + " 2",
                                        LocalNotificationEvent::CANCEL.str() + " 1"}));
    EXPECT_EQ(push.calls, (std::vector<std::string>{"badge -1", "cancel 2", "cancel 1"}));

    world.dispatch(events::CoolAdventureEvent(events::CoolAdventureEvent::ADD, 90));
    world.run(0.5);
    // Both logs are emptied after the cool-down has begun, so that whatever it sent itself does
    // not mix with what the tap sends.
    sent.clear();
    push.calls.clear();
    world.tap(toggle);  // on again while the gate cools down: its notice comes back for the gate's opening
    // Read from the model rather than written out, so the same figure can be expected in the
    // REGISTER request and in the scheduled notice.
    const std::string end = std::to_string(user.coolAdventureTime() / 1000);
    EXPECT_TRUE(row.isShownOn());
    EXPECT_EQ(sent, (std::vector<std::string>{"se se03_action", LocalNotificationEvent::ACTIVATE.str() + " 2",
                                              LocalNotificationEvent::REGISTER.str() +
                                                  " 2 ゲートの狭間に行けるようになったよ！ " + end}));
    // Notice 2 is cancelled before it is scheduled, so switching on does not leave two of them.
    EXPECT_EQ(push.calls, (std::vector<std::string>{"cancel 2", "schedule 2 モルヴェ " + end}));

    world.tap(testing_support::ShellWorld::centreOf(view()->closeButton()));
    // The store began with false; closing saves the state the last tap left.
    EXPECT_EQ(world.stores.store("notification").data(), (Json{{"active", true}}));
}

TEST_F(ConfigFixture, TheLinkOpensTheTermsPageAndLeavesTheWindowOpen) {
    Settings settings;
    settings.termsUrl = "https://terms.test/page";
    // Settings are applied program-wide, so this comes before start() and the defaults are applied
    // again at the end of the test.
    settings.apply();
    start();
    open();
    world.tap(testing_support::ShellWorld::centreOf(view()->linkRow().button()));
    EXPECT_EQ(browser.opened(), (std::vector<std::string>{"https://terms.test/page"}));
    EXPECT_EQ(sent, (std::vector<std::string>{"se se03_action"}));
    EXPECT_NE(view(), nullptr);
    // Puts the default settings back, so the test address does not reach later tests.
    Settings().apply();
}

}  // namespace
