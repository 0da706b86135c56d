#pragma once

#include <functional>
#include <vector>

#include "platform/advert/AdvertSdk.h"
#include "platform/time/Timer.h"

namespace platform {

class TimerScheduler;

// A rewarded video on a machine without an advertising service: a preload is ready a moment later;
// showing it puts a full-screen countdown on screen, then grants the configured reward ("ACCEPTED")
// and hides ("HIDDEN"). Every notice comes from a timer, never inside the request that caused it.
class StandInAdvertSdk final : public AdvertSdk {
  public:
    struct Settings {
        int rewardAmount = 1;
        int videoSeconds = 5;
        std::int64_t preloadDelayMs = 1000;
    };
    // Told the seconds left while the stand-in video is on screen, and -1 when it is gone.
    using Presenter = std::function<void(int secondsLeft)>;

    StandInAdvertSdk(TimerScheduler& timers, Settings settings, Presenter presenter);

    void setSdkKey(const std::string& key) override;
    void initialise() override;
    void onLoad(std::function<void(const LoadNotice&)> listener) override;
    void onDisplay(std::function<void(const DisplayNotice&)> listener) override;
    void onReward(std::function<void(const RewardNotice&)> listener) override;
    void placeBannerAtBottom() override;
    void setBannerVisible(bool visible) override;
    bool isReady(Kind kind) const override;
    void preload(Kind kind) override;
    void show(Kind kind) override;

  private:
    void tick();
    void display(const std::string& description);

    TimerScheduler& _timers;
    Settings _settings;
    Presenter _presenter;
    std::vector<std::function<void(const LoadNotice&)>> _loadListeners;
    std::vector<std::function<void(const DisplayNotice&)>> _displayListeners;
    std::vector<std::function<void(const RewardNotice&)>> _rewardListeners;
    bool _ready = false;
    int _secondsLeft = -1;
    Timer _pending;
};

}  // namespace platform
