/*
 * Stacks the home screen from its three child views and switches touches on the field alone.
 */
#include "scenes/home/views/HomeView.h"

#include "core/texture/TextureFactory.h"
#include "scenes/home/views/FeverButtonView.h"
#include "scenes/home/views/FieldView.h"
#include "scenes/home/views/MenuView.h"

namespace scenes::home::views {

HomeView::HomeView()
    : _fieldView(std::make_shared<FieldView>(core::texture::TextureFactory::getInstance("chara"))),
      _menuView(std::make_shared<MenuView>()),
      _feverButtonView(std::make_shared<FeverButtonView>()) {
    // The field goes in first, so the menu and the fever button lie above it; the menu sits at y
    // 960 - 170 = 790.
    addChild(_fieldView);
    _menuView->setY(MENU_Y);
    addChild(_menuView);
    addChild(_feverButtonView);
}

void HomeView::enableFieldSwipe() {
    _fieldView->setTouchable(true);
}
void HomeView::disableFieldSwipe() {
    _fieldView->setTouchable(false);
}

}  // namespace scenes::home::views
