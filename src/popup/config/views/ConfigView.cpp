/*
 * Lays out the whole config window in its constructor, centred on the game's centre line and
 * measured down from WINDOW_TOP. Three shared layers hold the frame, the images and the labels,
 * and the four rows are placed first and then draw themselves into those layers. The order of the
 * addChild calls is the drawing order, so moving one changes what covers what. What the controls
 * do is left to the mediators of the window and its rows.
 */
#include "popup/config/views/ConfigView.h"

#include "ScreenUtil.h"
#include "common/util/AtlasImage.h"
#include "common/util/CentredImage.h"
#include "core/texture/TextureFactory.h"

namespace popup::config::views {

namespace {
constexpr float MODAL_ALPHA = 0.5f;
constexpr float WINDOW_TOP = 230;
// The heading plate stands just above the window, the close button just below it.
constexpr float HEADING_GAP = 4;
constexpr float CLOSE_GAP = 16;
// The first row's origin below the window's top (room for its label), and the rows' spacing.
constexpr float FIRST_ROW = 80;
constexpr float ROW_SPACING = 110;
constexpr float STATS_ALPHA = 0.001f;

std::shared_ptr<platform::DisplayObjectContainer> layer() {
    return std::make_shared<platform::DisplayObjectContainer>();
}
}  // namespace

ConfigView::ConfigView()
    : _frameLayer(layer()),
      _imageLayer(layer()),
      _textLayer(layer()),
      _bgmGauge(std::make_shared<BgmVolumeGaugeView>()),
      _seGauge(std::make_shared<SeVolumeGaugeView>()),
      _notificationRow(std::make_shared<LocalNotificationView>()),
      _linkRow(std::make_shared<OfficialLinkView>()) {
    setupModal(MODAL_ALPHA);
    const auto& atlas = core::texture::TextureFactory::getInstance("config");
    const float centreX = ScreenUtil::gameCenter().x;

    auto window = common::util::AtlasImage::make(atlas, "window");
    window->setPosition(centreX - window->width() / 2, WINDOW_TOP);
    const float windowBottom = WINDOW_TOP + window->height();

    auto plate = common::util::centredImage(*_common, "back_title");
    // The plate is placed by its centre, so half its height is taken off to leave its lower edge
    // HEADING_GAP above the window.
    plate->setPosition(centreX, WINDOW_TOP - HEADING_GAP - plate->height() / 2);
    auto title = common::util::centredImage(atlas, "title");
    title->setPosition(plate->x(), plate->y());
    // The title lies over the plate as a mere picture and takes no touches.
    title->setTouchable(false);

    _closeButton = common::util::centredImage(*_common, "btn_close");
    _closeButton->setPosition(centreX, windowBottom + CLOSE_GAP + _closeButton->height() / 2);

    _statsButton = common::util::AtlasImage::make(*_common, "btn_close");
    // With the pivot in its own bottom right corner, the button sits exactly in the screen's
    // bottom right corner.
    _statsButton->setPivot(_statsButton->width(), _statsButton->height());
    _statsButton->setPosition(ScreenUtil::size().width, ScreenUtil::size().height);
    _statsButton->setAlpha(STATS_ALPHA);
    _statsButton->setVisible(false);
    _statsButton->setTouchable(false);

    addChild(_frameLayer);
    _frameLayer->addChild(plate);
    _frameLayer->addChild(_closeButton);
    _frameLayer->addChild(_statsButton);
    addChild(_imageLayer);
    _imageLayer->addChild(title);
    _imageLayer->addChild(window);
    addChild(_textLayer);

    // The gauges are as wide as their touch areas and centred in the window; the other rows line up.
    const float rowX = centreX - VolumeGaugeView::TOUCH_WIDTH / 2;
    // The rows start at 230 + 80 = 310 and follow at 420, 530 and 640.
    const float firstRowY = WINDOW_TOP + FIRST_ROW;
    _bgmGauge->setPosition(rowX, firstRowY);
    _seGauge->setPosition(rowX, firstRowY + ROW_SPACING);
    _notificationRow->setPosition(rowX, firstRowY + 2 * ROW_SPACING);
    _linkRow->setPosition(rowX, firstRowY + 3 * ROW_SPACING);
    // Each setContainer reads the row's x and y to place its label, and the switch and link rows
    // their button too, so the positions above must be set first.
    _bgmGauge->setContainer(*_imageLayer, *_textLayer);
    _seGauge->setContainer(*_imageLayer, *_textLayer);
    _notificationRow->setContainer(*_imageLayer, *_textLayer);
    _linkRow->setContainer(*_imageLayer, *_textLayer);
    // The switch and link rows have put their pictures into _imageLayer. The gauges keep bars and
    // touch areas as their own children and are added last, so these lie on top.
    addChild(_notificationRow);
    addChild(_linkRow);
    addChild(_bgmGauge);
    addChild(_seGauge);
}

}  // namespace popup::config::views
