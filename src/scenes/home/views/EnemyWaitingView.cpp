/*
 * Builds the mark and its caption, both centred and transparent, so that only an alpha change
 * shows them.
 */
#include "scenes/home/views/EnemyWaitingView.h"

#include "common/util/CentredImage.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"

namespace scenes::home::views {

EnemyWaitingView::EnemyWaitingView() {
    const auto& home = core::texture::TextureFactory::getInstance("home");
    _mark = common::util::centredImage(home, "waiting");
    _mark->setPosition(MARK_X, MARK_Y);
    _mark->setAlpha(0);
    _text = common::util::centredImage(home, "search_text");
    // With a mark 100 px high and a caption 20 px high, y is 500 - 50 - 16 - 10 = 424.
    _text->setPosition(MARK_X,
                       MARK_Y - _mark->region().height / 2 - CAPTION_GAP - _text->region().height / 2);
    _text->setAlpha(0);
    addChild(_mark);
    addChild(_text);
    setTouchable(false);
}

}  // namespace scenes::home::views
