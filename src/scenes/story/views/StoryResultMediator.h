#pragma once

#include <memory>

#include "common/share/SceneShare.h"
#include "core/BaseMediator.h"
#include "platform/time/TweenHandle.h"
#include "scenes/story/views/StoryResultView.h"

namespace scenes::story::views {

// Brings the result window in, stops the story's music, and answers its buttons: share the picture to
// Facebook or Twitter, or go on to the next scene (once).
class StoryResultMediator final : public core::BaseMediator<StoryResultView> {
  public:
    void onRegister() override;
    void onRemove() override;

    const common::share::SceneShare& share() const { return *_share; }

  private:
    void configureButton(const platform::SliceImagePtr& button, void (StoryResultMediator::*action)());
    void shareFacebook();
    void shareTwitter();
    void nextScene();
    void shareTo(common::share::SceneShare::Target target);

    std::unique_ptr<common::share::SceneShare> _share;
    platform::TweenHandle _popIn;
    bool _isNextTapped = false;
};

}  // namespace scenes::story::views
