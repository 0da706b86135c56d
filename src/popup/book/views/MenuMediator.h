#pragma once

#include "core/BaseMediator.h"
#include "popup/book/views/MenuView.h"

namespace popup::book::models {
class BookMenu;
}

namespace popup::book::views {

// The book's tabs: a tap on another tab changes the tab; the current one is lit and untouchable; the
// attention icon shows while a reward waits to be claimed.
class MenuMediator final : public core::BaseMediator<MenuView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void lightTab(const models::BookMenu& menu);
    void updateAttention();
};

}  // namespace popup::book::views
