#pragma once

#include <memory>

#include "scenes/home/models/data/Effect.h"
#include "scenes/home/models/data/EffectType.h"

namespace scenes::home::models::factory {

// Makes the field effect of a kind.
class EffectFactory {
  public:
    EffectFactory();

    // A new effect of that kind, or none for a kind the home field does not make.
    static std::unique_ptr<data::Effect> create(const data::EffectType& type);
};

}  // namespace scenes::home::models::factory
