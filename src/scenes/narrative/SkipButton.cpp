/*
 * Makes the button from the atlas it is given and places it, leaving the caller to add it to a
 * view.
 */
#include "scenes/narrative/SkipButton.h"

#include "Const.h"
#include "common/util/AtlasImage.h"

namespace scenes::narrative {

namespace {
constexpr float MARGIN = 20;
}

platform::SliceImagePtr SkipButton::make(const core::texture::TextureFactory& common) {
    auto button = common::util::AtlasImage::make(common, "btn_skip");
    // With the pivot at the region's full width and height, the position below is that of the
    // bottom-right corner, whatever the picture's size.
    button->setPivot(button->region().width, button->region().height);
    button->setPosition(Const::PHONE_SCREEN_W - MARGIN, Const::PHONE_SCREEN_H - MARGIN);
    return button;
}

}  // namespace scenes::narrative
