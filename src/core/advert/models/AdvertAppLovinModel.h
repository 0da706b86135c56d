#pragma once

#include "core/BaseModel.h"
#include "platform/advert/AdvertSdk.h"
#include "platform/time/Timer.h"

namespace core::advert::models {

// The rewarded video: preloading, showing, and what its start and end do to the game (rendering and
// music stop while it is on screen; its reward is added as fever items; its start begins the cool-down
// before the next offer). The service is started only on phones.
class AdvertAppLovinModel final : public BaseModel {
  public:
    // Seconds between two rewarded videos.
    static constexpr int REWARDED_VIDEO_COOL_TIME = 60;

    void init();
    void preloadAd(platform::AdvertSdk::Kind kind);
    void showAd(platform::AdvertSdk::Kind kind);

    bool isRewardedVideoLoaded() const;
    bool isPlayingRewardedVideo() const { return _isPlayingRewardedVideo; }

  protected:
    void onAttached() override;

  private:
    void onLoad(const platform::AdvertSdk::LoadNotice& notice);
    void onDisplay(const platform::AdvertSdk::DisplayNotice& notice);
    void onReward(const platform::AdvertSdk::RewardNotice& notice);

    platform::AdvertSdk* _sdk = nullptr;
    int _rewardAmount = 0;
    bool _isLoadingRewardedVideo = false;
    bool _isPlayingRewardedVideo = false;
    platform::Timer _contextReset;
};

}  // namespace core::advert::models
