#pragma once

#include <memory>

namespace scenes::adventure::models::data {
class Effect;
class EffectType;
}  // namespace scenes::adventure::models::data

namespace scenes::adventure::models::factory {

// Makes the effect of a kind; only static members, never instantiated.
class EffectFactory final {
  public:
    EffectFactory() = delete;

    // A new, not yet initialised effect of the kind; none for a kind it does not know.
    static std::unique_ptr<data::Effect> create(const data::EffectType& type);
};

}  // namespace scenes::adventure::models::factory
