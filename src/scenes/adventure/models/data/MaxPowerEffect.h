/*
 * Declares an effect whose pictures, motion and end are all fixed in its initialize.
 */
#pragma once

#include "scenes/adventure/models/data/Effect.h"

namespace scenes::adventure::models::data {

class MaxPowerEffect final : public Effect {
  public:
    void initialize(int id, platform::Point position, platform::Point scale) override;
};

}  // namespace scenes::adventure::models::data
