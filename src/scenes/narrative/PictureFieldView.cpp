/*
 * Layers the still inside a clipped band and lays a full-screen black cover over it, which
 * PictureFieldMediator fades away.
 */
#include "scenes/narrative/PictureFieldView.h"

#include "Const.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"

namespace scenes::narrative {

PictureFieldView::PictureFieldView(const std::string& region) {
    auto band = std::make_shared<platform::DisplayObjectContainer>();
    // The visible band runs from y = 120 to 120 + 720 = 840. The clip sits on the container, so
    // the picture keeps its own position and scale.
    band->setClipRect(platform::Rect{0, BAND_Y, Const::PHONE_SCREEN_W, BAND_HEIGHT});
    const auto& atlas = core::texture::TextureFactory::getInstance(ATLAS);
    _picture = std::make_shared<platform::SliceImage>(atlas.texture(), atlas.getRegion(region),
                                                      platform::Smoothing::Nearest);
    _picture->setScale(PICTURE_SCALE);
    band->addChild(_picture);
    addChild(band);
    _cover = std::make_shared<platform::Quad>(Const::PHONE_SCREEN_W, Const::PHONE_SCREEN_H, 0x000000);
    addChild(_cover);
}

void PictureFieldView::onDispose() {
    _picture.reset();
    _cover.reset();
    BaseView::onDispose();
}

}  // namespace scenes::narrative
