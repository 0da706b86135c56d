#pragma once

#include <deque>

#include "models/data/StoryData.h"
#include "popup/book/views/BaseListView.h"

namespace popup::book::views {

// The story list: a row for every story, the cleared ones with their boss and name.
class StoryListView final : public BaseListView {
  public:
    void createList(const std::deque<::models::data::StoryData>& list);
};

}  // namespace popup::book::views
