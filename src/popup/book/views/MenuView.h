#pragma once

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace popup::book::views {

// The book's tab bar under the list: the monster, story and achievement tabs and the attention icon
// that shows a reward waiting to be claimed. Its images are drawn into a layer of the window.
class MenuView final : public core::BaseView {
  public:
    void setContainer(platform::DisplayObjectContainer& layer);
    void darkenButtonAll();
    void lightenEnemyButton() { lighten(*_monsterTabButton); }
    void lightenStoryButton() { lighten(*_storyTabButton); }
    void lightenAchievementButton() { lighten(*_achievementTabButton); }

    const platform::SliceImagePtr& monsterTabButton() const { return _monsterTabButton; }
    const platform::SliceImagePtr& storyTabButton() const { return _storyTabButton; }
    const platform::SliceImagePtr& achievementTabButton() const { return _achievementTabButton; }
    const platform::SliceImagePtr& attentionIcon() const { return _attentionIcon; }

  private:
    static void lighten(platform::SliceImage& tab);

    platform::SliceImagePtr _monsterTabButton, _storyTabButton, _achievementTabButton, _attentionIcon;
};

}  // namespace popup::book::views
