/*
 * Takes the shared atlas at construction and cuts the modal layer from its region "black",
 * stretched to the screen size.
 */
#include "core/BaseView.h"

#include "ScreenUtil.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"

namespace core {

BaseView::BaseView() : _common(&texture::TextureFactory::getInstance("common")) {}

void BaseView::setupModal(float modalAlpha, float x, float y) {
    _modal = std::make_shared<platform::SliceImage>(_common->texture(), _common->getRegion("black"),
                                                    platform::Smoothing::Nearest);
    _modal->setPosition(x, y);
    _modal->setWidth(ScreenUtil::size().width);
    _modal->setHeight(ScreenUtil::size().height);
    _modal->setAlpha(modalAlpha);
    addChild(_modal);
}

// After this `common` must not be called, as it dereferences the pointer cleared here; `modal`
// returns null.
void BaseView::onDispose() {
    _common = nullptr;
    _modal.reset();
    DisplayObjectContainer::onDispose();
}

}  // namespace core
