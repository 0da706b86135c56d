#include "common/alert/view/AlertView.h"

#include "ScreenUtil.h"
#include "common/util/CentredImage.h"
#include "common/util/CentredText.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace common::alert::view {

namespace {
// The texts keep this far from the window's sides; the title's line sits this far below its top edge.
constexpr float TEXT_MARGIN = 40;
constexpr float TITLE_LINE = 56;
constexpr float TITLE_HEIGHT = 40;
// Space between the window's bottom edge and the OK button.
constexpr float BUTTON_GAP = 16;
}  // namespace

AlertView::AlertView(const std::string& title, const std::string& message, double modalAlpha)
    : _container(std::make_shared<platform::DisplayObjectContainer>()) {
    setupModal(static_cast<float>(modalAlpha));
    _container->setPosition(ScreenUtil::gameCenter().x, ScreenUtil::gameCenter().y);
    addChild(_container);

    auto window = util::centredImage(*_common, "window_dialogue");
    _container->addChild(window);
    const float textWidth = window->width() - 2 * TEXT_MARGIN;
    const float windowTop = -window->height() / 2;

    _button = util::centredImage(*_common, "btn_ok");
    _button->setY(window->height() / 2 + BUTTON_GAP + _button->height() / 2);
    _container->addChild(_button);

    auto titleField = util::centredText(title, textWidth, TITLE_HEIGHT);
    titleField->setY(windowTop + TITLE_LINE);
    _container->addChild(titleField);

    // The message fills the window below the title.
    const float messageTop = windowTop + TITLE_LINE + TITLE_HEIGHT / 2;
    const float messageHeight = window->height() / 2 - TEXT_MARGIN - messageTop;
    auto messageField = util::centredText(message, textWidth, messageHeight);
    messageField->setY(messageTop + messageHeight / 2);
    _container->addChild(messageField);
}

}  // namespace common::alert::view
