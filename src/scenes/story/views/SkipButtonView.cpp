/*
 * Builds the button image and pins its bottom-right corner 20 units inside the 640 by 960 screen.
 */
#include "scenes/story/views/SkipButtonView.h"

#include "common/util/AtlasImage.h"

namespace scenes::story::views {

SkipButtonView::SkipButtonView() : _button(common::util::AtlasImage::make(common(), "btn_skip")) {
    _button->setPivot(_button->width(), _button->height());
    _button->setPosition(620, 940);
    addChild(_button);
}

}  // namespace scenes::story::views
