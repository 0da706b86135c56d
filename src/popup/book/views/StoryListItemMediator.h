#pragma once

#include "popup/book/views/BaseListItemMediator.h"
#include "popup/book/views/StoryListItemView.h"

namespace popup::book::views {

// A cleared story's row replays it and closes the book; other rows take no touches.
class StoryListItemMediator final : public BaseListItemMediator<StoryListItemView> {
  public:
    void onRegister() override;

  protected:
    void processTouch() override;
};

}  // namespace popup::book::views
