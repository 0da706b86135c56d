#pragma once

#include <functional>

#include "scenes/home/models/data/FallingBody.h"
#include "scenes/home/models/data/MeatState.h"

namespace scenes::home::models::data {

// The giant meat of a fever item: its first landing orders the carnage, after its fourth it fades out.
class Meat final : public FallingBody {
  public:
    static constexpr float START_HEIGHT = -720;
    static constexpr float FADE_STEP = 0.05f;

    void initialize(int id, const platform::Point& position, float scale);
    void setCallback(std::function<void(Meat&)> onDrop) { _onDrop = std::move(onDrop); }
    void update();
    void dispose() {}

    MeatState state() const { return _state; }
    bool isAlive() const { return _isAlive; }

  private:
    MeatState _state = MeatState::Appear;
    bool _isAlive = false;
    std::function<void(Meat&)> _onDrop;
};

}  // namespace scenes::home::models::data
