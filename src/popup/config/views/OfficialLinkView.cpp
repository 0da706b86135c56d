/*
 * Draws the link row's caption and button into the window's shared layers, leaving the button's
 * action to the mediator.
 */
#include "popup/config/views/OfficialLinkView.h"

#include "common/util/AtlasImage.h"
#include "core/texture/TextureFactory.h"
#include "popup/config/views/RowLabel.h"

namespace popup::config::views {

namespace {
constexpr float LABEL_WIDTH = 400;
// The caption's brackets stand a little left of the button.
constexpr float LABEL_INSET = -10;
}  // namespace

// Needs the row's position set beforehand, and has to run before button(), whose pointer is null
// until then.
void OfficialLinkView::setContainer(platform::DisplayObjectContainer& images,
                                    platform::DisplayObjectContainer& texts) {
    // At a row x of 100 the caption starts at 90 and the button at 100.
    texts.addChild(rowLabel("【利用規約・お問い合わせ】", LABEL_WIDTH, x() + LABEL_INSET, y()));
    _button = common::util::AtlasImage::make(core::texture::TextureFactory::getInstance("config"), "link");
    _button->setPosition(x(), y());
    images.addChild(_button);
}

}  // namespace popup::config::views
