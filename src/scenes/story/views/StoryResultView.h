#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace models::data {
struct MonsterData;
}
namespace common::share {
class ScenePictureView;
}

namespace scenes::story::views {

// The result window of a first clear, centred on its origin: the boss caught or driven off, the scene
// picture of the boss on its area, and the share and Next buttons, over a dimmed screen.
class StoryResultView final : public core::BaseView {
  public:
    StoryResultView(const ::models::data::MonsterData& boss, const std::string& area);

    const platform::SliceImagePtr& facebookButton() const { return _facebookButton; }
    const platform::SliceImagePtr& twitterButton() const { return _twitterButton; }
    const platform::SliceImagePtr& nextButton() const { return _nextButton; }
    const std::shared_ptr<common::share::ScenePictureView>& picture() const { return _picture; }

    static std::string titleText(const ::models::data::MonsterData& monster);

  private:
    platform::SliceImagePtr _facebookButton, _twitterButton, _nextButton;
    std::shared_ptr<common::share::ScenePictureView> _picture;
};

}  // namespace scenes::story::views
