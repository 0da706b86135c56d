#pragma once

#include <memory>

#include "core/BaseView.h"

namespace scenes::home::views {

class FieldView;
class FeverButtonView;
class MenuView;

// The home screen: the field, the menu along the bottom and the fever button above it; heroine messages
// and first-capture banners are added on top of them.
class HomeView final : public core::BaseView {
  public:
    static constexpr float MENU_Y = 960 - 170;

    HomeView();

    // The field (and the cage on it) takes touches again, or none; the menu and the fever button are not
    // affected.
    void enableFieldSwipe();
    void disableFieldSwipe();

    FieldView& fieldView() const { return *_fieldView; }
    MenuView& menuView() const { return *_menuView; }
    FeverButtonView& feverButtonView() const { return *_feverButtonView; }

  private:
    std::shared_ptr<FieldView> _fieldView;
    std::shared_ptr<MenuView> _menuView;
    std::shared_ptr<FeverButtonView> _feverButtonView;
};

}  // namespace scenes::home::views
