#pragma once

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace models::data {
struct MonsterData;
}

namespace popup::book::views {

// A cell of the monster grid: the rarity's back (the cell's touch area), the monster's face cropped
// from its first sprite frame (a black silhouette until it has been met) and the rarity's frame.
class MonsterListItemView final : public core::BaseView {
  public:
    explicit MonsterListItemView(const ::models::data::MonsterData& data);

    // Puts the icon and the frame into the shared layers, at the cell's place.
    void setup(platform::DisplayObjectContainer& iconLayer, platform::DisplayObjectContainer& frameLayer);

    const ::models::data::MonsterData& data() const { return _data; }
    // The face, or none when the book point misses the sprite.
    const platform::SliceImagePtr& icon() const { return _icon; }

  private:
    const ::models::data::MonsterData& _data;
    platform::SliceImagePtr _icon;
};

}  // namespace popup::book::views
