/*
 * Makes the banner and puts its pivot on the bottom edge, so it extends upwards from the footer's
 * position.
 */
#include "common/footer/views/FooterView.h"

#include "common/util/AtlasImage.h"

namespace common::footer::views {

FooterView::FooterView() : _banner(util::AtlasImage::make(common(), "banner640_100_01-2")) {
    _banner->setPivot(0, _banner->region().height);
    addChild(_banner);
}

}  // namespace common::footer::views
