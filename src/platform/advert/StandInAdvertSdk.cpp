/*
 * Simulates an advert service with timers: only rewarded videos ever load, while banners and
 * interstitials answer with no fill. A preload makes the video ready after the set delay, `show`
 * uses that up and starts a one-second countdown, and `tick` ends it with the closing notices and
 * the reward. Register listeners before the notices they need, as earlier ones are not replayed.
 */
#include "platform/advert/StandInAdvertSdk.h"

#include "platform/log/Log.h"
#include "platform/time/TimerScheduler.h"

namespace platform {

namespace {
constexpr std::int64_t SECOND_MS = 1000;
}

StandInAdvertSdk::StandInAdvertSdk(TimerScheduler& timers, Settings settings, Presenter presenter)
    : _timers(timers), _settings(settings), _presenter(std::move(presenter)) {}

void StandInAdvertSdk::setSdkKey(const std::string& key) {
    // The key is a secret of the build: say that one is set, never what it is.
    log(LogLevel::Info, key.empty() ? "advert: no SDK key set" : "advert: SDK key set");
}

void StandInAdvertSdk::initialise() {
    log(LogLevel::Info, "advert: stand-in service started");
}

void StandInAdvertSdk::onLoad(std::function<void(const LoadNotice&)> listener) {
    _loadListeners.push_back(std::move(listener));
}

void StandInAdvertSdk::onDisplay(std::function<void(const DisplayNotice&)> listener) {
    _displayListeners.push_back(std::move(listener));
}

void StandInAdvertSdk::onReward(std::function<void(const RewardNotice&)> listener) {
    _rewardListeners.push_back(std::move(listener));
}

void StandInAdvertSdk::placeBannerAtBottom() {}

void StandInAdvertSdk::setBannerVisible(bool) {}

bool StandInAdvertSdk::isReady(Kind kind) const {
    return kind == Kind::RewardedVideo && _ready;
}

void StandInAdvertSdk::preload(Kind kind) {
    if (kind != Kind::RewardedVideo) {
        _pending = _timers.after(0, [this, kind] {
            for (auto& listener : _loadListeners) listener({kind, false, LoadError::NoFill});
        });
        return;
    }
    _pending = _timers.after(_settings.preloadDelayMs, [this] {
        _ready = true;
        for (auto& listener : _loadListeners) listener({Kind::RewardedVideo, true});
    });
}

void StandInAdvertSdk::show(Kind kind) {
    // `_secondsLeft` stays at 0 or above while a video runs, so a second call is ignored until
    // `tick` sets it back to -1.
    if (!isReady(kind) || _secondsLeft >= 0) return;
    // Each showing uses up the loaded video; another needs a new preload.
    _ready = false;
    _secondsLeft = _settings.videoSeconds;
    _pending = _timers.after(0, [this] {
        display("VIDEO_BEGAN");
        if (_presenter) _presenter(_secondsLeft);
        _pending = _timers.every(SECOND_MS, [this] { tick(); });
    });
}

void StandInAdvertSdk::tick() {
    // With `videoSeconds` 3 the presenter gets 3 from `show`, then 2 and 1 here; the third tick
    // ends the video and sends -1.
    if (--_secondsLeft > 0) {
        if (_presenter) _presenter(_secondsLeft);
        return;
    }
    // State and timer are cleared before any listener runs, so a preload started from a notice
    // keeps its own timer in `_pending`.
    _secondsLeft = -1;
    _pending.cancel();
    if (_presenter) _presenter(-1);
    display("VIDEO_ENDED");
    for (auto& listener : _rewardListeners) listener({"ACCEPTED", _settings.rewardAmount});
    display("HIDDEN");
}

void StandInAdvertSdk::display(const std::string& description) {
    for (auto& listener : _displayListeners) listener({Kind::RewardedVideo, description});
}

}  // namespace platform
