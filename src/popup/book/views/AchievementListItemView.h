#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace models::data {
struct AchievementData;
}
namespace platform {
class TextField;
}

namespace popup::book::views {

// A row of the achievement list: its back (the row's touch area), the name in bold, the reward's icon
// and amount, and the progress at the right end.
class AchievementListItemView final : public core::BaseView {
  public:
    AchievementListItemView(const ::models::data::AchievementData& data, int index,
                            platform::DisplayObjectContainer& iconLayer,
                            platform::DisplayObjectContainer& textLayer);

    void showRewardButton();
    // The reward was claimed: the row turns grey.
    void hideRewardButton();
    void updateProgress(const std::string& text);
    void replaceBack(const std::string& region);

    const ::models::data::AchievementData& data() const { return _data; }
    const platform::SliceImagePtr& back() const { return _back; }
    const std::shared_ptr<platform::TextField>& progress() const { return _progress; }

  private:
    const ::models::data::AchievementData& _data;
    platform::SliceImagePtr _back, _icon;
    std::shared_ptr<platform::TextField> _name, _nameShadow, _amount, _progress;
};

}  // namespace popup::book::views
