#pragma once

#include "core/BaseMediator.h"
#include "popup/book/views/BookView.h"

namespace popup::book::models {
class BookMenu;
}

namespace popup::book::views {

// The book window: shows the current tab's title, counter and list, a monster's page when it is
// ready, the reward pop-up of a claim, and closes on its close button.
class BookMediator final : public core::BaseMediator<BookView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void showTab(const models::BookMenu& menu);
};

}  // namespace popup::book::views
