#pragma once

#include "core/BaseMediator.h"
#include "popup/book/views/StoryListView.h"

namespace popup::book::views {

// Fills the story list with every story when it is shown.
class StoryListMediator final : public core::BaseMediator<StoryListView> {
  public:
    void onRegister() override;
    void onRemove() override { view().dispose(); }
};

}  // namespace popup::book::views
