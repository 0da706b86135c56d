#pragma once

#include "core/BaseMediator.h"
#include "platform/time/TweenHandle.h"
#include "scenes/home/views/FeverButtonView.h"

namespace scenes::home::views {

// The fever button: a tap with fever items in stock starts the fever; with none it offers a rewarded
// video that pays fever items, once the video's cool-down is over and a video is loaded. It takes
// touches only after the tutorial's first fever and not while the hero attacks.
class FeverButtonMediator final : public core::BaseMediator<FeverButtonView> {
  public:
    static inline const char* const FEVER_TUTORIAL = "stage01_101";
    static inline const std::string OFFER_TEXT = "動画を視聴して英雄幻晶をGETしますか？";

    void onRegister() override;
    void onRemove() override;

    bool isPolling() const { return _isPolling; }

  private:
    bool isVideoCoolDownOver() const;
    bool isVideoOnOffer() const;
    void refresh();
    void startPoll();
    void poll();
    void showArrow();
    void enableAfterAttack();
    void onTutorialComplete(const std::string& id);
    void onTap();
    void openOffer();

    bool _isPolling = false;
    platform::TweenHandle _arrowTween;
};

}  // namespace scenes::home::views
