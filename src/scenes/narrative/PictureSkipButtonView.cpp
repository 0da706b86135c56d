/*
 * Takes the button from the shared factory as the view's child, and gives up its own reference
 * before the base class disposes.
 */
#include "scenes/narrative/PictureSkipButtonView.h"

#include "scenes/narrative/SkipButton.h"

namespace scenes::narrative {

PictureSkipButtonView::PictureSkipButtonView() : _button(SkipButton::make(common())) {
    addChild(_button);
}

void PictureSkipButtonView::onDispose() {
    _button.reset();
    BaseView::onDispose();
}

}  // namespace scenes::narrative
