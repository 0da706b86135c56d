#pragma once

#include "core/BaseMediator.h"
#include "scenes/story/views/SkipButtonView.h"

namespace scenes::story::views {

// A tap on the skip button freezes the field and ends the episode at once. It acts once, and not at all
// once the episode has ended by itself.
class SkipButtonMediator final : public core::BaseMediator<SkipButtonView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void skip();

    bool _used = false;
};

}  // namespace scenes::story::views
