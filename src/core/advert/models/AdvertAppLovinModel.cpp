/*
 * Drives the advertising service on phones and turns its notices into game events. A preload leads
 * to a load notice, which announces the video as ready; showing it leads to display notices at its
 * start and end. A reward notice only stores an amount, which the end notice pays out before it
 * requests the next preload. Off phones the service pointer stays null, and requests do nothing.
 */
#include "core/advert/models/AdvertAppLovinModel.h"

#include <string>

#include "Const.h"
#include "DeviceUtil.h"
#include "Logger.h"
#include "Vars.h"
#include "core/advert/events/AdvertAppLovinEvent.h"
#include "core/advert/events/AdvertReadyEvent.h"
#include "core/sound/events/SoundPauseEvent.h"
#include "events/CoolRewardedVideoEvent.h"
#include "events/FeverItemEvent.h"
#include "platform/app/DisplayControl.h"
#include "platform/time/TimerScheduler.h"

namespace core::advert::models {

using platform::AdvertSdk;

namespace {
// Frames per second while a video covers the game: 0.1 is one frame in ten seconds.
constexpr double BACKGROUND_FRAME_RATE = 0.1;
constexpr std::int64_t CONTEXT_RESET_DELAY_MS = 500;
}  // namespace

void AdvertAppLovinModel::onAttached() {
    // Leaving here keeps `_sdk` null, which is what the other methods test before they use the
    // service.
    if (!DeviceUtil::isSmartPhone()) return;
    _sdk = &inject<AdvertSdk>();
    _sdk->setSdkKey(Vars::APPLOVIN_SDK_KEY);
    _sdk->initialise();
    _sdk->onLoad([this](const AdvertSdk::LoadNotice& notice) { onLoad(notice); });
    _sdk->onDisplay([this](const AdvertSdk::DisplayNotice& notice) { onDisplay(notice); });
    _sdk->onReward([this](const AdvertSdk::RewardNotice& notice) { onReward(notice); });
}

// Only places and shows the banner; the service itself was already initialised when the model was
// attached.
void AdvertAppLovinModel::init() {
    if (!_sdk) return;
    _sdk->placeBannerAtBottom();
    _sdk->setBannerVisible(true);
}

void AdvertAppLovinModel::preloadAd(AdvertSdk::Kind kind) {
    // One load runs at a time, and none is started while a loaded video is still waiting to be
    // shown.
    if (!_sdk || _isLoadingRewardedVideo || _sdk->isReady(kind)) return;
    // Raised before the call, so that a notice arriving during it clears the flag and is not
    // overwritten afterwards.
    _isLoadingRewardedVideo = true;
    _sdk->preload(kind);
}

// A request without a ready video is dropped, not kept until one has loaded.
void AdvertAppLovinModel::showAd(AdvertSdk::Kind kind) {
    if (_sdk && _sdk->isReady(kind)) _sdk->show(kind);
}

bool AdvertAppLovinModel::isRewardedVideoLoaded() const {
    return _sdk && DeviceUtil::isSmartPhone() && _sdk->isReady(AdvertSdk::Kind::RewardedVideo);
}

void AdvertAppLovinModel::onLoad(const AdvertSdk::LoadNotice& notice) {
    // Cleared after a failure too, or the guard in `preloadAd` would refuse every later attempt. A
    // failure is otherwise just logged: trying again takes a new preload request.
    _isLoadingRewardedVideo = false;
    const std::string prefix = "onLoad: " + std::string(AdvertSdk::label(notice.kind));
    if (notice.succeeded) {
        Logger::info(prefix + " - succeeded");
        if (notice.kind == AdvertSdk::Kind::RewardedVideo) {
            dispatch(events::AdvertReadyEvent(events::AdvertReadyEvent::REWARDED_VIDEO));
        }
        return;
    }
    switch (notice.error) {
        case AdvertSdk::LoadError::NoFill:
            Logger::info(prefix + " - noFill");
            break;
        case AdvertSdk::LoadError::Unspecified:
            Logger::info(prefix + " - unknownError");
            break;
        default:
            Logger::info(prefix + " - " + std::to_string(notice.errorCode));
    }
}

void AdvertAppLovinModel::onDisplay(const AdvertSdk::DisplayNotice& notice) {
    Logger::info("onDisplay: " + std::string(AdvertSdk::label(notice.kind)) + " - " + notice.description);
    const bool rewarded = notice.kind == AdvertSdk::Kind::RewardedVideo;
    if (notice.description == "VIDEO_BEGAN" && rewarded) {
        // The reward of an earlier video must never be paid for this one.
        _rewardAmount = 0;
        auto& display = inject<platform::DisplayControl>();
        display.stopRendering();
        display.setFrameRate(BACKGROUND_FRAME_RATE);
        _isPlayingRewardedVideo = true;
        dispatch(sound::events::SoundPauseEvent(sound::events::SoundPauseEvent::PAUSE));
        dispatch(::events::CoolRewardedVideoEvent(::events::CoolRewardedVideoEvent::ADD,
                                                  REWARDED_VIDEO_COOL_TIME));
    } else if (notice.description == "HIDDEN" && rewarded) {
        _isPlayingRewardedVideo = false;
        auto& display = inject<platform::DisplayControl>();
        display.startRendering();
        display.setFrameRate(Const::FPS);
        // On Android the graphics context is reset as well, half a second after rendering has been
        // started again.
        if (DeviceUtil::isAndroid()) {
            _contextReset = inject<platform::TimerScheduler>().after(
                CONTEXT_RESET_DELAY_MS, [&display] { display.resetGraphicsContext(); });
        }
        // Taken and cleared before any event goes out, so that nothing set off by those events can
        // find the same amount again.
        const int reward = _rewardAmount;
        _rewardAmount = 0;
        dispatch(sound::events::SoundPauseEvent(sound::events::SoundPauseEvent::RESUME));
        // Sent even when no reward was accepted; the amount is then 0.
        dispatch(::events::FeverItemEvent(::events::FeverItemEvent::ADD, reward));
        dispatch(events::AdvertAppLovinEvent(events::AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO));
    }
}

void AdvertAppLovinModel::onReward(const AdvertSdk::RewardNotice& notice) {
    Logger::info("onReward: " + notice.description);
    // Stored until the video is hidden: an accepted amount of 2 is sent as 2 fever items then. Any
    // other description puts 0 in place of an amount stored before.
    _rewardAmount = notice.description == "ACCEPTED" ? notice.amount : 0;
}

}  // namespace core::advert::models
