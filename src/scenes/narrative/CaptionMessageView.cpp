/*
 * Builds a centred text field at alpha 0; later calls only swap its text, while the fading is
 * driven from outside through message().
 */
#include "scenes/narrative/CaptionMessageView.h"

#include "Const.h"
#include "common/util/CentredText.h"
#include "platform/text/TextField.h"

namespace scenes::narrative {

CaptionMessageView::CaptionMessageView() {
    _message = common::util::centredText("", WIDTH, HEIGHT);
    _message->setPosition(Const::PHONE_SCREEN_W / 2, Const::PHONE_SCREEN_H / 2);
    _message->setAlpha(0);
    _message->setTouchable(false);
    addChild(_message);
    setTouchable(false);
}

void CaptionMessageView::updateMessage(const std::string& text) {
    // Alpha is left alone, so a text set between two cycles stays unseen until its fade-in.
    _message->setText(text);
}

void CaptionMessageView::onDispose() {
    _message.reset();
    BaseView::onDispose();
}

}  // namespace scenes::narrative
