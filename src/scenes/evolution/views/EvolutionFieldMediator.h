#pragma once

#include "core/BaseMediator.h"
#include "platform/time/Timeline.h"
#include "scenes/evolution/views/EvolutionFieldView.h"

namespace scenes::evolution::views {

// Stages the field on the game tick, one timeline at a time: the cover lifts and the cage shakes
// before the first talk; after it a white sparkle turns the cage into its next form before the second
// talk; after that the scene goes home.
class EvolutionFieldMediator final : public core::BaseMediator<EvolutionFieldView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void startOpeningAnimation();
    void startSparkleCage();
    void leave();

    platform::Timeline _timeline;
    bool _leaving = false;
};

}  // namespace scenes::evolution::views
