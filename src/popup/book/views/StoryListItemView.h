#pragma once

#include <string>

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace models::data {
struct StoryData;
}

namespace popup::book::views {

// A row of the story list: its back (the row's touch area) and, once the story is cleared, its boss
// and its name, drawn into the list's shared layers.
class StoryListItemView final : public core::BaseView {
  public:
    StoryListItemView(const ::models::data::StoryData& data, int index,
                      platform::DisplayObjectContainer& spriteLayer,
                      platform::DisplayObjectContainer& textLayer);

    void replaceBack(const std::string& region);
    const ::models::data::StoryData& data() const { return _data; }
    const platform::SliceImagePtr& back() const { return _back; }

  private:
    const ::models::data::StoryData& _data;
    platform::SliceImagePtr _back;
};

}  // namespace popup::book::views
