#pragma once

#include <functional>
#include <memory>

#include "core/BaseView.h"

namespace platform {
class SliceImage;
}

namespace scenes::narrative {

class CaptionMessageView;

// The root view of a caption scene: no background of its own (the black stage shows), a container for
// the caption and, above it, the skip button.
class CaptionView : public core::BaseView {
  public:
    using MessageFactory = std::function<std::shared_ptr<CaptionMessageView>()>;

    // Empties the caption container and adds a new caption view of the scene's own class.
    void startMessagePhase();
    const std::shared_ptr<platform::SliceImage>& skipButton() const { return _skipButton; }

  protected:
    explicit CaptionView(MessageFactory makeMessage);
    void onDispose() override;

  private:
    MessageFactory _makeMessage;
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::SliceImage> _skipButton;
};

}  // namespace scenes::narrative
