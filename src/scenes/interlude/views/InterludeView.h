#pragma once

#include "platform/display/SliceImage.h"
#include "scenes/interlude/views/InterludeMessageView.h"
#include "scenes/narrative/CaptionView.h"

namespace scenes::interlude::views {

// The interlude's screen: its captions over black. It cannot be skipped: its skip button is never
// shown, so it takes no touches.
class InterludeView final : public narrative::CaptionView {
  public:
    InterludeView() : CaptionView([] { return std::make_shared<InterludeMessageView>(); }) {
        skipButton()->setVisible(false);
    }
};

}  // namespace scenes::interlude::views
