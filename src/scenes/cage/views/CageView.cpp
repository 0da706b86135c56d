/*
 * Builds the cage screen from a field layer, a title and a back button. The constructor leaves the
 * layer empty until setupField() is called.
 */
#include "scenes/cage/views/CageView.h"

#include <cmath>

#include "common/util/AtlasImage.h"
#include "core/texture/TextureFactory.h"
#include "scenes/cage/views/CageFieldView.h"

namespace scenes::cage::views {

namespace {

constexpr float TITLE_X = 320;
constexpr float TITLE_Y = 2;
constexpr float BACK_X = 20;
constexpr float BACK_BOTTOM = 840;

}  // namespace

CageView::CageView() {
    // Added first, so that a field put in later still lies beneath the title and the button.
    setupContainer();
    setupTitle();
    setupBackButton();
}

void CageView::setupContainer() {
    _container = std::make_shared<platform::DisplayObjectContainer>();
    addChild(_container);
}

void CageView::setupTitle() {
    _title = common::util::AtlasImage::make(core::texture::TextureFactory::getInstance(ATLAS), "title");
    // Whole-pixel pivot: a title 101 wide gets 50, so it starts at x 270.
    _title->setPivotX(std::floor(_title->width() / 2));
    _title->setPosition(TITLE_X, TITLE_Y);
    addChild(_title);
}

void CageView::setupBackButton() {
    _backButton =
        common::util::AtlasImage::make(core::texture::TextureFactory::getInstance(ATLAS), "btn_back");
    // The pivot is the lower edge, so a button 60 high spans y 780 to 840.
    _backButton->setPivotY(_backButton->height());
    _backButton->setPosition(BACK_X, BACK_BOTTOM);
    addChild(_backButton);
}

void CageView::setupField() {
    // Each call adds another field, and only the layer is given it; the layer must still exist, so
    // never call this after onDispose.
    _container->addChild(std::make_shared<CageFieldView>());
}

void CageView::onDispose() {
    _container.reset();
    _title.reset();
    _backButton.reset();
    BaseView::onDispose();
}

}  // namespace scenes::cage::views
