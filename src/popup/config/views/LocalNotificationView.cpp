/*
 * Draws the notification row's label and switch into layers that belong to the window, and swaps
 * the switch's picture between on and off.
 */
#include "popup/config/views/LocalNotificationView.h"

#include "common/util/AtlasImage.h"
#include "core/texture/TextureFactory.h"
#include "popup/config/views/RowLabel.h"

namespace popup::config::views {

namespace {
constexpr float LABEL_WIDTH = 200;

const core::texture::TextureFactory& configAtlas() {
    return core::texture::TextureFactory::getInstance("config");
}
}  // namespace

// Must run once the row has its position and before toggleOn, toggleOff or toggleButton, since
// _toggleButton is null until then.
void LocalNotificationView::setContainer(platform::DisplayObjectContainer& images,
                                         platform::DisplayObjectContainer& texts) {
    texts.addChild(rowLabel("ローカル通知", LABEL_WIDTH, x(), y()));
    _toggleButton = common::util::AtlasImage::make(configAtlas(), "btn_on");
    _toggleButton->setPosition(x(), y());
    images.addChild(_toggleButton);
}

void LocalNotificationView::toggleOn() {
    _isShownOn = true;
    // Only the atlas region changes; the image object stays, and with it the touch listener that
    // the mediator added.
    _toggleButton->slice(configAtlas().getRegion("btn_on"));
}

void LocalNotificationView::toggleOff() {
    _isShownOn = false;
    _toggleButton->slice(configAtlas().getRegion("btn_off"));
}

}  // namespace popup::config::views
