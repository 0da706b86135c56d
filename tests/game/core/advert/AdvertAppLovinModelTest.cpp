/*
 * Plays the life of a rewarded video from both sides: events on the context's bus ask the model
 * for a video, and the test answers as the advertising service by calling the listeners the model
 * installed. The outcome is read from three logs, holding the calls to the service, the calls to
 * the display and the events sent, and mostly compared in order. The listeners exist only once the
 * model has been created, so model() has to come before the first notice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceUtil.h"
#include "core/advert/controllers/AdvertAppLovinCommand.h"
#include "core/advert/events/AdvertAppLovinEvent.h"
#include "core/advert/events/AdvertReadyEvent.h"
#include "core/advert/models/AdvertAppLovinModel.h"
#include "core/sound/events/SoundPauseEvent.h"
#include "events/CoolRewardedVideoEvent.h"
#include "events/FeverItemEvent.h"
#include "game/support/TestContext.h"
#include "platform/app/DisplayControl.h"

namespace {

using core::advert::events::AdvertAppLovinEvent;
using core::advert::models::AdvertAppLovinModel;
using platform::AdvertSdk;

// An advertising service the test drives by hand.
struct ScriptedSdk final : AdvertSdk {
    std::vector<std::string> calls;
    bool ready = false;
    std::function<void(const LoadNotice&)> load;
    std::function<void(const DisplayNotice&)> display;
    std::function<void(const RewardNotice&)> reward;

    // Only the fact of the call is logged; the key itself is dropped.
    void setSdkKey(const std::string&) override { calls.push_back("key"); }
    void initialise() override { calls.push_back("init"); }
    // The three setters keep the latest listener. Playing a notice before one is set would throw
    // std::bad_function_call.
    void onLoad(std::function<void(const LoadNotice&)> l) override { load = std::move(l); }
    void onDisplay(std::function<void(const DisplayNotice&)> l) override { display = std::move(l); }
    void onReward(std::function<void(const RewardNotice&)> l) override { reward = std::move(l); }
    void placeBannerAtBottom() override { calls.push_back("banner bottom"); }
    void setBannerVisible(bool) override { calls.push_back("banner visible"); }
    // A query leaves no entry, so the expected call lists do not depend on how often the model
    // asks.
    bool isReady(Kind) const override { return ready; }
    void preload(Kind) override { calls.push_back("preload"); }
    void show(Kind) override { calls.push_back("show"); }
};

struct RecordingDisplay final : platform::DisplayControl {
    std::vector<std::string> calls;
    bool rendering = true;
    void stopRendering() override { rendering = false, calls.push_back("stop"); }
    void startRendering() override { rendering = true, calls.push_back("start"); }
    bool isRendering() const override { return rendering; }
    // std::to_string writes six decimals, hence "fps 0.100000" and "fps 60.000000" in the
    // expectations.
    void setFrameRate(double rate) override { calls.push_back("fps " + std::to_string(rate)); }
    void resetGraphicsContext() override { calls.push_back("reset"); }
};

struct AdvertFixture : ::testing::Test {
    testing_support::TestContext game;
    ScriptedSdk sdk;
    RecordingDisplay display;
    std::vector<std::string> sent;

    void SetUp() override {
        // With these strings the service is started but the Android-only step is not expected.
        // They are shared by the whole process, so TearDown sets them again after a test that
        // changed them.
        DeviceUtil::setDeviceStrings("Linux", "Linux");
        game.mapService<AdvertSdk>(sdk);
        game.mapService<platform::DisplayControl>(display);
        game.context->injector().mapSingleton<AdvertAppLovinModel>();
        for (const auto type : {AdvertAppLovinEvent::INIT, AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO,
                                AdvertAppLovinEvent::SHOW_REWARDED_VIDEO}) {
            game.context->commandMap().mapEvent<core::advert::controllers::AdvertAppLovinCommand>(type);
        }
        record(core::sound::events::SoundPauseEvent::PAUSE, "pause");
        record(core::sound::events::SoundPauseEvent::RESUME, "resume");
        record(core::advert::events::AdvertReadyEvent::REWARDED_VIDEO, "ready");
        game.context->bus().addListener(
            events::CoolRewardedVideoEvent::ADD, [this](const framework::Event& e) {
                sent.push_back("cool " +
                               std::to_string(static_cast<const events::CoolRewardedVideoEvent&>(e).value()));
            });
        game.context->bus().addListener(events::FeverItemEvent::ADD, [this](const framework::Event& e) {
            sent.push_back("meat " + std::to_string(static_cast<const events::FeverItemEvent&>(e).value()));
        });
    }
    void TearDown() override { DeviceUtil::setDeviceStrings("Linux", "Linux"); }
    void record(framework::EventType type, std::string name) {
        // The name is captured by copy because the listener lives on after this call returns.
        game.context->bus().addListener(type, [this, name](const auto&) { sent.push_back(name); });
    }
    AdvertAppLovinModel& model() { return game.get<AdvertAppLovinModel>(); }
    // Plays one whole video, with the reward notice between its beginning and its hiding, the span
    // in which a reward counts.
    void video(const std::string& rewardDescription, int amount) {
        sdk.display({AdvertSdk::Kind::RewardedVideo, "VIDEO_BEGAN"});
        sdk.reward({rewardDescription, amount});
        sdk.display({AdvertSdk::Kind::RewardedVideo, "VIDEO_ENDED"});
        sdk.display({AdvertSdk::Kind::RewardedVideo, "HIDDEN"});
    }
};

// Four requests lead to two preloads. The second is swallowed while the first is still out, the
// failed load notice lets the third through, and the fourth finds a video already loaded. Only the
// successful load sends "ready".
TEST_F(AdvertFixture, APreloadIsRequestedOnceUntilItsLoadNotice) {
    model();
    game.dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO));
    game.dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO));
    sdk.load({AdvertSdk::Kind::RewardedVideo, false, AdvertSdk::LoadError::NoFill});
    game.dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO));
    sdk.load({AdvertSdk::Kind::RewardedVideo, true});
    sdk.ready = true;
    game.dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO));
    game.dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::SHOW_REWARDED_VIDEO));
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"key", "init", "preload", "preload", "show"}));
    EXPECT_EQ(sent, (std::vector<std::string>{"ready"}));
    EXPECT_TRUE(model().isRewardedVideoLoaded());
}

TEST_F(AdvertFixture, AVideoStopsTheGameAndItsEndResumesItAndPaysTheReward) {
    model();
    sdk.display({AdvertSdk::Kind::RewardedVideo, "VIDEO_BEGAN"});
    EXPECT_TRUE(model().isPlayingRewardedVideo());
    sdk.reward({"ACCEPTED", 3});
    // HIDDEN alone ends the video here; no VIDEO_ENDED came before it.
    sdk.display({AdvertSdk::Kind::RewardedVideo, "HIDDEN"});
    EXPECT_FALSE(model().isPlayingRewardedVideo());
    EXPECT_EQ(display.calls, (std::vector<std::string>{"stop", "fps 0.100000", "start", "fps 60.000000"}));
    // The order counts: the reward goes out last, after the game has been resumed.
    EXPECT_EQ(sent, (std::vector<std::string>{"pause", "cool 60", "resume", "meat 3"}));
    EXPECT_EQ(sdk.calls.back(), "preload");
}

TEST_F(AdvertFixture, AnUnacceptedOrStaleRewardPaysNothing) {
    model();
    video("ACCEPTED", 2);
    video("DECLINED", 5);
    sdk.reward({"ACCEPTED", 4});  // a reward notice before a later video began is not that video's reward
    video("NONE", 0);
    // Three videos send three reward events: 2 for the accepted one, 0 for the declined one and 0
    // for the last. Paying nothing thus means an event worth 0, not a missing event, and the stale
    // 4 turns up nowhere.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "meat 2"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "meat 0"), 2);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "meat 4"), 0);
}

TEST_F(AdvertFixture, AVideoWithoutARewardNoticePaysNothingEvenAfterAnEarlierAcceptedOne) {
    model();
    sdk.reward({"ACCEPTED", 4});  // the notice of an earlier video, never paid
    sdk.display({AdvertSdk::Kind::RewardedVideo, "VIDEO_BEGAN"});
    sdk.display({AdvertSdk::Kind::RewardedVideo, "HIDDEN"});
    // The beginning of a video has to discard the 4 noted earlier, or hiding it would send "meat
    // 4".
    EXPECT_EQ(sent, (std::vector<std::string>{"pause", "cool 60", "resume", "meat 0"}));
}

TEST_F(AdvertFixture, OnlyTheRewardedVideoStopsAndResumesTheGame) {
    model();
    for (const auto kind : {AdvertSdk::Kind::Banner, AdvertSdk::Kind::Interstitial}) {
        sdk.display({kind, "VIDEO_BEGAN"});
        EXPECT_FALSE(model().isPlayingRewardedVideo());
        // Even an accepted reward in the middle of another kind of advert must not lead to a
        // reward event.
        sdk.reward({"ACCEPTED", 2});
        sdk.display({kind, "HIDDEN"});
    }
    EXPECT_TRUE(display.calls.empty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(AdvertFixture, OnAndroidTheGraphicsContextIsMadeAnewHalfASecondAfterTheVideo) {
    // Set before the model is created, so that its creation and the video both run as on Android.
    DeviceUtil::setDeviceStrings("Android 13", "Android");
    model();
    video("ACCEPTED", 1);
    // Both sides of the limit: after 499 ms the last display call is still the return to 60
    // frames, and one more millisecond brings the reset.
    game.advanceMs(499);
    EXPECT_EQ(display.calls.back(), "fps 60.000000");
    game.advanceMs(1);
    EXPECT_EQ(display.calls.back(), "reset");
}

TEST_F(AdvertFixture, OnDesktopTheServiceIsNeverStartedAndNoVideoIsOffered) {
    DeviceUtil::setDeviceStrings("Windows 10", "Microsoft");
    // The service claims to have a video, so the refusal below can only come from the model. The
    // model is first created in the next line, already under the desktop strings.
    sdk.ready = true;
    EXPECT_FALSE(model().isRewardedVideoLoaded());
    game.dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::SHOW_REWARDED_VIDEO));
    EXPECT_TRUE(sdk.calls.empty());
}

}  // namespace
