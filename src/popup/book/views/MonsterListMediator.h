#pragma once

#include "core/BaseMediator.h"
#include "popup/book/views/MonsterListView.h"

namespace popup::book::views {

// Fills the monster grid with the book's monsters when it is shown.
class MonsterListMediator final : public core::BaseMediator<MonsterListView> {
  public:
    void onRegister() override;
    void onRemove() override { view().dispose(); }
};

}  // namespace popup::book::views
