#pragma once

#include <string>
#include <vector>

#include "core/BaseMediator.h"
#include "platform/time/Random.h"
#include "platform/time/Timer.h"
#include "platform/time/TweenHandle.h"
#include "scenes/home/views/FieldView.h"

namespace scenes::home::views {

// Drives the home field: steps the home models once per game tick and redraws every field object, makes
// and drops their images as the models report them, turns touches on the field into swipes, and passes
// damage numbers, shakes, the zoom and the field-name banner on to the view.
class FieldMediator final : public core::BaseMediator<FieldView> {
  public:
    // Seed of the shake's own random stream, so that shaking never moves the models' draws.
    static constexpr std::uint64_t SHAKE_SEED = 0x5eed;

    void onRegister() override;
    void onRemove() override;

  private:
    void showFieldName();
    void shake();

    std::string _currentFieldName;
    platform::Random _shakeRandom{SHAKE_SEED};
    std::vector<platform::Timer> _shakes;
    platform::TweenHandle _zoom;
};

}  // namespace scenes::home::views
