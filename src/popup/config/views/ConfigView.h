#pragma once

#include <memory>

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"
#include "popup/config/views/BgmVolumeGaugeView.h"
#include "popup/config/views/LocalNotificationView.h"
#include "popup/config/views/OfficialLinkView.h"
#include "popup/config/views/SeVolumeGaugeView.h"

namespace popup::config::views {

// The settings window over everything else: under its heading, from top to bottom, the music and the
// sound-effect volume gauges, the notification switch and the link to the terms and contact page, and
// the close button below. Bottom to top: the backdrop; the heading plate and the buttons; the window's
// images; the labels; the gauges with their touch areas.
class ConfigView final : public core::BaseView {
  public:
    ConfigView();

    platform::SliceImage& closeButton() const { return *_closeButton; }
    // A debugging aid that is never shown, so it takes no touches.
    platform::SliceImage& statsButton() const { return *_statsButton; }
    BgmVolumeGaugeView& bgmGauge() const { return *_bgmGauge; }
    SeVolumeGaugeView& seGauge() const { return *_seGauge; }
    LocalNotificationView& notificationRow() const { return *_notificationRow; }
    OfficialLinkView& linkRow() const { return *_linkRow; }

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _frameLayer;
    std::shared_ptr<platform::DisplayObjectContainer> _imageLayer;
    std::shared_ptr<platform::DisplayObjectContainer> _textLayer;
    platform::SliceImagePtr _closeButton;
    platform::SliceImagePtr _statsButton;
    std::shared_ptr<BgmVolumeGaugeView> _bgmGauge;
    std::shared_ptr<SeVolumeGaugeView> _seGauge;
    std::shared_ptr<LocalNotificationView> _notificationRow;
    std::shared_ptr<OfficialLinkView> _linkRow;
};

}  // namespace popup::config::views
