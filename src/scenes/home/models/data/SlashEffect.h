#pragma once

#include "scenes/home/models/data/Effect.h"

namespace scenes::home::models::data {

// The slash drawn at a monster the hero hits: four frames of 0.05 s while it grows to twice its size.
class SlashEffect final : public Effect {
  public:
    void initialize(int id, const platform::Point& position, const platform::Point& scale) override;
};

}  // namespace scenes::home::models::data
