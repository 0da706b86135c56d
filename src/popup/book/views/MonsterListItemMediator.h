#pragma once

#include "popup/book/views/BaseListItemMediator.h"
#include "popup/book/views/MonsterListItemView.h"

namespace popup::book::views {

// A met monster's cell opens its page; the cell of a monster never met takes no touches.
class MonsterListItemMediator final : public BaseListItemMediator<MonsterListItemView> {
  public:
    void onRegister() override;

  protected:
    void processTouch() override;
};

}  // namespace popup::book::views
