/*
 * Draws one cage record as a sliced atlas image. The constructor builds the image and then runs
 * the same update() that later calls use, so placement is written in one place.
 */
#include "scenes/home/views/CageView.h"

#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"
#include "scenes/home/models/data/Cage.h"

namespace scenes::home::views {

namespace {
const core::texture::TextureFactory& chara() {
    return core::texture::TextureFactory::getInstance("chara");
}
}  // namespace

CageView::CageView(const models::data::Cage& data)
    : _image(std::make_shared<platform::SliceImage>(chara().texture(), chara().getRegion(data.type()),
                                                    platform::Smoothing::Nearest)) {
    addChild(_image);
    update(data);
}

void CageView::update(const models::data::Cage& data) {
    // The cage's pivot is the record's own, without the trim frame's correction.
    _image->slice(chara().getRegion(data.type()));
    _image->setPivot(data.pivot().x, data.pivot().y);
    _image->setScaleX(data.scale().x);
    _image->setScaleY(data.scale().y);
    // The height is added to y: a record at y 400 with zPosition -30 is drawn at 370.
    _image->setPosition(data.position().x, data.position().y + data.zPosition());
    _image->setAlpha(data.alpha());
}

}  // namespace scenes::home::views
